/*
 * Simulates one emitter by scheduling births on a clock and computing each particle's look
 * directly from its age. `advance` ages the living, emits what has fallen due and erases the
 * expired, while `look` changes nothing and can be called at any time for a living particle. The
 * clock begins at minus the delay, and births are due from 0 on.
 */
#include "engine/particles/Swarm.hpp"

#include "engine/base/ColorMix.hpp"

#include <limits>

namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kSwaysPerSecond = 0.8;

/// Rises from 0 to 1 while `value` goes from 0 to `length`.
double ramp(double value, double length) {
    // A length of 0 yields 1 at once, without a division by zero. With a length of 0.1, a value of
    // 0.05 yields 0.5.
    return value >= length ? 1 : value / length;
}

} // namespace

Swarm::Swarm(Emitter emitter, std::uint64_t seed) : _emitter(std::move(emitter)), _random(seed) {
    restart();
}

void Swarm::restart() {
    _stopped = false;
    _time = -_emitter.delay;
    // An infinite due time keeps the loop in `advance` from running, and so from dividing by a
    // rate of 0.
    _nextSingle = _emitter.rate > 0 ? 0 : kNever;
    _nextBurst = _emitter.burst > 0 ? 0 : kNever;
    // Otherwise the first births would be spread from where the system stood before the restart.
    _lastOrigin.reset();
}

bool Swarm::isEmitting() const {
    return !_stopped && (_emitter.duration == kEndlessEmission || _time <= _emitter.duration);
}

void Swarm::advance(double seconds, const Affine& home) {
    // The living age before the births, because a newborn already gets its age within this step.
    for (Particle& particle : _particles) particle.age += seconds;

    if (isEmitting()) {
        _time += seconds;
        // A step that runs past the end emits only what was due before it.
        const double until = _emitter.duration == kEndlessEmission ? _time : std::min(_time, _emitter.duration);
        const Vec2 origin{home.tx, home.ty};
        // At a rate of 10, a first step of 0.25 seconds emits at 0, 0.1 and 0.2, with ages 0.25,
        // 0.15 and 0.05.
        for (; _nextSingle < until; _nextSingle += 1 / _emitter.rate) {
            // Births are spread along the way that the system has come, or a fast trail would fall into clumps.
            const double age = _time - _nextSingle;
            const Vec2 passed = lerp(origin, _lastOrigin.value_or(origin), std::min(1.0, age / seconds));
            emit(_emitter.offset, age, {home.a, home.b, home.c, home.d, passed.x, passed.y});
        }
        // With `every` at 0 the next burst moves to infinity, which leaves a single one.
        for (; _nextBurst <= until; _nextBurst += _emitter.every > 0 ? _emitter.every : kNever) {
            // Drawn once for each burst, so that its particles stay together; `emit` scatters them
            // within `area`.
            const Vec2 centre = _emitter.offset + within(_emitter.burstArea);
            for (int i = 0; i < _emitter.burst; ++i) emit(centre, _time - _nextBurst, home);
        }
        _lastOrigin = origin;
    }

    // Comes after the births, since a long step can emit particles that have already outlived
    // their life.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Swarm::emit(Vec2 centre, double age, const Affine& home) {
    // One direction serves both radius and speed, so particles start on a ring and fly straight
    // outwards.
    const double angle = radians(draw(_emitter.angle));
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    const Vec2 spot = centre + within(_emitter.area);
    _particles.push_back({
        .home = home,
        .start = spot + direction * draw(_emitter.radius),
        .velocity = direction * draw(_emitter.speed),
        .age = age,
        .life = draw(_emitter.life),
        .size = draw(_emitter.size),
        .rotation = draw(_emitter.rotation),
        .spin = draw(_emitter.spin),
        .phase = _random.real(0, kTurn),
        .picture = pick(_emitter.pictures.size()),
        .color = _emitter.colors[pick(_emitter.colors.size())],
    });
}

Swarm::Look Swarm::look(const Particle& particle) const {
    const double age = particle.age;
    const double progress = age / particle.life;

    // The exact flight under a constant pull and a drag in proportion to the speed.
    const double drag = _emitter.drag;
    const double kept = std::exp(-drag * age);
    // Without drag these are the plain age and half its square. At drag 1 and age 1, `kept` is
    // about 0.37, `coasted` 0.63 and `fallen` 0.37.
    const double coasted = drag > 0 ? (1 - kept) / drag : age;
    const double fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;

    Look look{
        .position = particle.start + particle.velocity * coasted + _emitter.gravity * fallen,
        .size = particle.size * std::lerp(1.0, _emitter.growth, progress),
        .rotation = particle.rotation + particle.spin * age,
        .color = _emitter.endColor ? mix(particle.color, *_emitter.endColor, progress) : particle.color,
        .alpha = _emitter.opacity * ramp(progress, _emitter.fadeIn) * ramp(1 - progress, _emitter.fadeOut),
    };
    if (_emitter.sway > 0)
        look.position.x +=
            _emitter.sway * (std::sin(particle.phase + age * kSwaysPerSecond * kTurn) - std::sin(particle.phase));
    // The cosine also turns negative, which mirrors the picture as if its back were showing.
    if (_emitter.flutter > 0) look.flatness = std::cos(particle.phase + age * _emitter.flutter * kTurn);
    if (_emitter.align) {
        // The derivative of the position above, leaving out the sway. A heading of (0, -1) adds no
        // rotation, one of (1, 0) adds -90 degrees.
        const Vec2 heading = particle.velocity * kept + _emitter.gravity * coasted;
        look.rotation += degrees(std::atan2(-heading.x, -heading.y));
    }
    return look;
}

Vec2 Swarm::within(Vec2 area) {
    return {area.x * _random.real(-0.5, 0.5), area.y * _random.real(-0.5, 0.5)};
}

} // namespace engine
