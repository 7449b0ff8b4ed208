#pragma once

#include "kelvora/app/fracture/node/Instrument.hpp"

namespace kelvora::fracture {

/// The scissors. Brought to the cut line, they snip along it by themselves and are gone.
class Scissor : public Instrument {
public:
    Scissor(engine::Vec2 cutLine, engine::Callback cut);

    void onRender() override;

protected:
    engine::Vec2 goal() const override { return _cutLine; }
    void onArrive() override;

private:
    engine::Step turnBlades(double angle);

    engine::Vec2 _cutLine;
    engine::Callback _cut;
    engine::Ref<engine::Node> _lower;
    engine::Ref<engine::Node> _upper;
};

} // namespace kelvora::fracture
