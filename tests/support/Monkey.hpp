#pragma once

#include "support/Session.hpp"

namespace support {

/// Plays as a toddler does: taps, grabs and scribbles at random, mostly on things that can be touched.
class Monkey {
public:
    Monkey(Session& game, engine::Random& random, bool backKeys) : _game(game), _random(random), _backKeys(backKeys) {}

    void play(double seconds);

private:
    void gesture();
    void useTwoFingers();
    Vec2 target();
    /// A random time up to `longest`, cut short at the end of the play.
    double duration(double longest);

    Session& _game;
    engine::Random& _random;
    bool _backKeys;
    double _end = 0;
};

} // namespace support
