#pragma once

#include "engine/scene/Sprite.hpp"
#include "kelvora/app/car/layer/MainLayer.hpp"

namespace kelvora::car {

/// A dab of foam on the windscreen or on the body.
class Bubble : public Sprite {
public:
    static constexpr double kDefaultScale = 0.42;

    Bubble(MainLayer& layer, Vec2 pos, double scaleNum = kDefaultScale);

    /// Washes the foam away, then calls back. Only the first call counts.
    void removeBubble(Callback done);
    /// Takes it out of the list that holds it, and off the screen.
    void removeFromTable();

    /// True from the start of its removal.
    bool _isConllision = false;

private:
    MainLayer& _layer;
    double _scaleNum;
};

} // namespace kelvora::car
