#pragma once

#include "host/life/LifeNode.hpp"
#include "soak/Findings.hpp"
#include "soak/Fingers.hpp"
#include "support/Session.hpp"

namespace soak {

/// Plays the whole game at random, by touches and the back key alone, with up to five fingers at once. It carries
/// things to props, presses what it sees, rides the lift, and goes into the mini-games, which it wins or walks out of.
/// It never waits for its other fingers, so floors and scenes are left in mid-drag.
class Child {
public:
    /// `patience` is the longest that it means to stay on one floor or in one mini-game, in seconds.
    Child(support::Session& game, std::uint64_t seed, Findings& findings, double patience);

    void step();
    void play(double seconds);
    /// Takes its hands off, and goes back to a hospital without a popup.
    void stop();

private:
    enum class Exit { Lift, Phone, Entrance };

    void noticePlace();
    void playOnFloor();
    void playOnScreen();
    void headForExit();
    void leaveMiniGame();

    void tap(Vec2 point);
    void carry(const host::LifeNode& thing);
    void swipe(double direction);
    /// Begins the gesture, unless it would lead off the floor too soon.
    void touch(Vec2 point, std::deque<Fingers::Leg> legs);

    /// Where the finger must go to release what it carries over some prop, item or role in view.
    Vec2 dropPoint(const engine::Ref<const host::LifeNode>& thing, Vec2 finger);
    Vec2 pointIn(const engine::Rect& box);
    bool chance(double share) { return _random.real() < share; }
    template <class T>
    T* anyOf(const std::vector<T*>& list) {
        return list.empty() ? nullptr : list[_random.integer(0, static_cast<int>(list.size()) - 1)];
    }

    support::Session& _game;
    engine::Random _random;
    Findings& _findings;
    const double _patience;
    Fingers _fingers;

    /// A mini-game's scene, or a floor.
    std::string _place;
    double _leaveAt = 0;
    Exit _exit = Exit::Phone;
    int _mostFingers = 1;
    Vec2 _lastTap;
};

} // namespace soak
