/*
 * Plays up to five scripted gestures at once through the engine's touch dispatcher. begin() claims
 * the first free slot, whose index is also the touch id, and drops the gesture if none is free.
 * Each advance() then sends at most one event per finger, so it has to be called once per
 * kStepSeconds for the legs to last as long as they say.
 */
#include "soak/Fingers.hpp"

#include "duredirodoz/V.hpp"
#include "engine/scene/Director.hpp"

namespace soak {

using namespace engine;
using duredirodoz::V;

Fingers::Leg Fingers::rest(double seconds) {
    return {[](Vec2 from) { return from; }, seconds};
}

void Fingers::begin(Vec2 point, std::deque<Leg> legs) {
    for (int finger = 0; finger < kCount; ++finger) {
        if (_gestures[finger]) continue;
        _gestures[finger] = Gesture{point, std::move(legs)};
        return Director::get().touches().down(finger, point);
    }
}

void Fingers::advance() {
    TouchDispatcher& touches = Director::get().touches();
    for (int finger = 0; finger < kCount; ++finger) {
        if (!_gestures[finger]) continue;
        auto& [point, legs, goal, stepsLeft] = *_gestures[finger];
        if (stepsLeft == 0 && legs.empty()) {
            touches.up(finger);
            _gestures[finger].reset();
            continue;
        }
        if (stepsLeft == 0) {
            const Vec2 wanted = legs.front().to(point);
            goal = {std::clamp(wanted.x, 0.0, V.w), std::clamp(wanted.y, 0.0, V.h)};
            stepsLeft = std::max(std::lround(legs.front().seconds / kStepSeconds), 1L);
            legs.pop_front();
        }
        // Dividing what is left by the steps left lands on the goal without drift: 30 units in 3
        // steps go as 30/3, 20/2, 10/1.
        const Vec2 stride = (goal - point) / static_cast<double>(stepsLeft--);
        if (stride != Vec2{}) touches.move(finger, point += stride);
    }
}

void Fingers::liftAll() {
    Director::get().touches().releaseAll();
    _gestures = {};
}

int Fingers::busy() const {
    return static_cast<int>(std::ranges::count_if(_gestures, [](const auto& gesture) { return gesture.has_value(); }));
}

} // namespace soak
