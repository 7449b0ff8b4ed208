#pragma once

#include "engine/base/Random.hpp"
#include "engine/particles/ParticleEffect.hpp"

namespace engine {

/// The living particles of one emitter. A particle keeps only what it was born with, and its looks follow from its
/// age, so that a swarm which is not drawn costs next to nothing.
class Swarm {
public:
    struct Particle {
        /// Where the system stood on the screen at the birth.
        Affine home;
        Vec2 start;
        Vec2 velocity;
        double age = 0;
        double life = 0;
        double size = 0;
        double rotation = 0;
        double spin = 0;
        /// Keeps swaying and fluttering particles out of step.
        double phase = 0;
        size_t picture = 0;
        Color color;
    };

    /// A particle as it is seen at the moment, in the system's space.
    struct Look {
        Vec2 position;
        double size = 0;
        /// The part of its width that a fluttering particle shows.
        double flatness = 1;
        double rotation = 0;
        Color color;
        double alpha = 1;
    };

    /// Particles are drawn from a sequence of their own, so that retouching an effect does not change the game.
    Swarm(Emitter emitter, std::uint64_t seed);

    /// Lets time pass for a system that stands at `home`.
    void advance(double seconds, const Affine& home);
    /// Ends the emission; living particles live on.
    void stop() { _stopped = true; }
    /// Starts the emission from its beginning; living particles live on.
    void restart();
    bool isEmitting() const;

    Emitter& emitter() { return _emitter; }
    const Emitter& emitter() const { return _emitter; }
    const std::vector<Particle>& particles() const { return _particles; }
    Look look(const Particle& particle) const;

private:
    void emit(Vec2 centre, double age, const Affine& home);
    double draw(Emitter::Range range) { return _random.real(range.low, range.high); }
    size_t pick(size_t count) { return _random.next() % count; }
    Vec2 within(Vec2 area);

    Emitter _emitter;
    Random _random;
    std::vector<Particle> _particles;
    std::optional<Vec2> _lastOrigin;
    double _time = 0;
    double _nextSingle = 0;
    double _nextBurst = 0;
    bool _stopped = false;
};

} // namespace engine
