#pragma once

#include "engine/scene/Sprite.hpp"

namespace kelvora {

/// The stage curtain behind which scenes change. Unless it stands wide open it keeps every finger from the game.
class Curtain : public engine::Node {
public:
    explicit Curtain(bool closed);

    /// Each starts from wherever the curtain is, and takes the place of a move under way, whose callback is dropped.
    void open(engine::Callback opened);
    void close(engine::Callback closed);

    bool isOpen() const { return _openness == 1 && !_move; }
    /// Runs the callback at once when the curtain stands open, else as soon as it has opened. A close that comes
    /// first drops it.
    void whenOpen(engine::Callback opened);

    engine::BeganSign onTouchBegan(const engine::Touch&) override { return engine::SIGN_TOUCH_BEGAN_SWALLOWS; }

private:
    /// One side's pictures; `outwards` is -1 on the left and 1 on the right.
    struct Side {
        double outwards;
        engine::Ref<engine::Sprite> half{};
        engine::Ref<engine::Sprite> valance{};
    };

    engine::Step pull(double openness, double seconds);
    void arrange(double openness, double sway);

    std::array<Side, 2> _sides{{{-1}, {1}}};
    engine::Ref<engine::Sprite> _emblem;
    /// From 0, closed, to 1.
    double _openness = 0;
    engine::Action _move;
    std::vector<engine::Callback> _whenOpen;
};

} // namespace kelvora
