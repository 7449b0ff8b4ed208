#pragma once

#include "kelvora/app/fracture/node/Instrument.hpp"

namespace kelvora::fracture {

/// Shows what to do next: a finger carries the first instrument that waits to its goal, and once the child holds one,
/// that one shows the way. It lies over the whole game, in the world's own space.
class Hints : public engine::Node {
public:
    void onRender() override { setUpdating(true); }
    void update(double seconds) override;

    void watch(Instrument& instrument) { _instruments.emplace_back(instrument); }

private:
    struct Advice {
        engine::Ref<Instrument> instrument;
        bool isHeld = false;
        engine::Vec2 goal;
    };

    Advice advice() const;

    std::vector<engine::Ref<Instrument>> _instruments;
    Advice _shown;
};

} // namespace kelvora::fracture
