#pragma once

#include "engine/particles/Swarm.hpp"
#include "engine/scene/Chained.hpp"

namespace engine {

struct Picture;

/// A node that plays a particle effect from its position, beginning as soon as it is in the running scene.
class ParticleSystem : public Chained<ParticleSystem> {
public:
    /// A file that does not exist is reported as missing and shows nothing.
    explicit ParticleSystem(const std::string& file);
    explicit ParticleSystem(const ParticleEffect& effect);

    /// Ends the emission; living particles live on.
    ParticleSystem& stopSystem();
    /// Starts the emission from its beginning; living particles live on.
    ParticleSystem& resetSystem();
    bool isActive() const;
    size_t particleCount() const;

    /// How long it emits, or kEndlessEmission.
    double duration() const { return _duration; }
    /// Every particle lives for `life`, give or take `lifeVar`.
    double life() const { return (_life.high + _life.low) / 2; }
    double lifeVar() const { return (_life.high - _life.low) / 2; }

    // These take the place of what the file says, in all its emitters.

    ParticleSystem& setDuration(double seconds);
    ParticleSystem& setStartColor(Color color);
    ParticleSystem& setEndColor(Color color);
    ParticleSystem& setTexture(const std::string& picture);
    ParticleSystem& setPositionType(PositionType type);

    /// The node removes itself once the emission has ended, or been stopped, and the last particle is gone.
    ParticleSystem& setAutoRemoveOnFinish(bool autoRemove = true);

    void update(double seconds) override;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    std::vector<Swarm> _swarms;
    /// For each swarm, the pictures of its emitter.
    std::vector<std::vector<const Picture*>> _pictures;
    double _duration;
    Emitter::Range _life;
    bool _autoRemove = false;
};

} // namespace engine
