#pragma once

#include "duredirodoz/A.hpp"
#include "engine/scene/Sprite.hpp"

namespace kelvora::dentist {

using namespace duredirodoz;

/// The trigger of a gun. It hangs from the middle of its top edge.
class Trigger : public Chained<Trigger, Sprite> {
public:
    explicit Trigger(std::string_view path) : Chained(path) { anchor(0.5, 1); }

    void rock(double angle, double secondsEachWay) {
        cycle({A::rotateBy(secondsEachWay, angle), A::rotateBy(secondsEachWay, -angle)});
    }
    void rest() {
        stopAllActions();
        rotate(0);
    }
};

} // namespace kelvora::dentist
