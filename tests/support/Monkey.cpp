/*
 * Plays at random on a session until a set moment of game time. The outer loop fixes that moment
 * and repeats gestures, which take their points and lengths from two shared helpers. The helper
 * for lengths looks at the same moment, so a gesture begun late is cut short. Fingers 0 and 1 must
 * be up beforehand, and each gesture lifts what it puts down.
 */
#include "support/Monkey.hpp"

#include "duredirodoz/V.hpp"

namespace support {
namespace {

using duredirodoz::V;

constexpr double kAimedShare = 0.6;
/// Without back keys the monkey also keeps off the top left corner, where the back control is.
constexpr double kBackCorner = 130;

} // namespace

void Monkey::play(double seconds) {
    for (_end = _game.time() + seconds; _game.time() < _end;) gesture();
}

void Monkey::gesture() {
    const int roll = _random.integer(1, 100);
    if (roll <= 35) {
        _game.tap(target());
    } else if (roll <= 70) {
        const std::vector<Vec2> way{target(), target()};
        _game.stroke(way, duration(0.8));
    } else if (roll <= 78) {
        const std::vector<Vec2> scribble{target(), target(), target(), target()};
        _game.stroke(scribble, duration(1.5));
    } else if (roll <= 90) {
        useTwoFingers();
    } else if (roll <= 98 || !_backKeys) {
        // A short wait can round to no steps at all, and the extra step keeps the time moving
        // towards the end.
        _game.wait(duration(1));
        _game.step();
    } else {
        _game.back();
    }
}

void Monkey::useTwoFingers() {
    for (const int finger : {0, 1}) _game.down(target(), finger);
    for (const int finger : {0, 1, 0}) {
        const Vec2 to = target();
        _game.glide(to, duration(0.3), finger);
    }
    const int first = _random.integer(0, 1);
    _game.up(first);
    _game.wait(duration(0.2));
    _game.up(1 - first);
}

Vec2 Monkey::target() {
    const auto allowed = [this](Vec2 point) {
        return V.box().contains(point) && (_backKeys || point.x > kBackCorner || point.y < V.h - kBackCorner);
    };
    if (_random.real() < kAimedShare) {
        std::vector<Vec2> things;
        for (const engine::Node* node : _game.nodes()) {
            if (!node->isTouchBound() || !node->isShown()) continue;
            if (const Vec2 centre = Session::centreOf(*node); allowed(centre)) things.push_back(centre);
        }
        if (!things.empty()) return things[_random.integer(0, static_cast<int>(things.size()) - 1)];
    }
    // Reached for the other share of the draws, and also when nothing touchable lies in an allowed
    // place.
    for (;;) {
        if (const Vec2 point{_random.real(0, V.w), _random.real(0, V.h)}; allowed(point)) return point;
    }
}

double Monkey::duration(double longest) {
    // The steps of a gesture can pass the end, and the 0.0 keeps the rest from turning negative.
    return std::min(_random.real(0, longest), std::max(_end - _game.time(), 0.0));
}

} // namespace support
