/*
 * Plays a particle effect as a scene node by running one `Swarm` for each emitter and painting
 * their particles. `update` hands the node's world transform to the swarms, which give birth to
 * particles, age them and drop them; `draw` then asks each swarm how a particle looks at its age
 * and places the picture. The setters write into the swarms' own emitters, so the effect passed to
 * the constructor stays as it was.
 */
#include "engine/particles/ParticleSystem.hpp"

#include "engine/files/Files.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Director.hpp"

namespace engine {
namespace {

ParticleEffect readEffect(const std::string& file) {
    if (const auto text = Files::get().read(file)) return ParticleEffect::parse(*text, file);
    Files::get().reportMissing(file);
    return {};
}

/// From the picture's space to the system's.
Affine placement(const Swarm::Look& look, Size picture) {
    // The longer side of the picture becomes `look.size`: at size 24 a picture of 64 by 32 is
    // scaled by 0.375 and drawn 24 by 12.
    const double height = look.size / std::max(picture.w, picture.h);
    const double width = height * look.flatness;
    const double sine = std::sin(radians(look.rotation));
    const double cosine = std::cos(radians(look.rotation));
    const Affine turned{cosine * width,  -sine * width,   sine * height,
                        cosine * height, look.position.x, look.position.y};
    // The picture's middle is moved to the origin first, so that it turns and shrinks about its
    // centre and not about a corner.
    return turned * Affine{.tx = -picture.w / 2, .ty = -picture.h / 2};
}

} // namespace

ParticleSystem::ParticleSystem(const std::string& file) : ParticleSystem(readEffect(file)) {}

ParticleSystem::ParticleSystem(const ParticleEffect& effect) : _duration(effect.duration()), _life(effect.life()) {
    // One number is taken from the Director's generator, however many emitters there are.
    Random seeds(Director::get().random().next());
    for (const Emitter& emitter : effect.emitters) {
        _swarms.emplace_back(emitter, seeds.next());
        // `_pictures` grows in step with `_swarms`, because `draw` uses one index for both.
        auto& pictures = _pictures.emplace_back();
        for (const std::string& path : emitter.pictures) pictures.push_back(PictureCatalog::get().picture(path));
    }
    setUpdating(true);
}

ParticleSystem& ParticleSystem::stopSystem() {
    for (Swarm& swarm : _swarms) swarm.stop();
    return *this;
}

ParticleSystem& ParticleSystem::resetSystem() {
    for (Swarm& swarm : _swarms) swarm.restart();
    return *this;
}

bool ParticleSystem::isActive() const {
    return std::ranges::any_of(_swarms, &Swarm::isEmitting);
}

size_t ParticleSystem::particleCount() const {
    size_t count = 0;
    for (const Swarm& swarm : _swarms) count += swarm.particles().size();
    return count;
}

ParticleSystem& ParticleSystem::setDuration(double seconds) {
    _duration = seconds;
    for (Swarm& swarm : _swarms) {
        Emitter& emitter = swarm.emitter();
        // An emitter counts its duration from the end of its delay: 5 seconds with a delay of 2
        // leave 3, and a delay of 6 leaves 0.
        emitter.duration = seconds == kEndlessEmission ? seconds : std::max(0.0, seconds - emitter.delay);
    }
    return *this;
}

ParticleSystem& ParticleSystem::setStartColor(Color color) {
    // Only later births take this colour, as a particle stores its own; an end colour also shows
    // on living ones.
    for (Swarm& swarm : _swarms) swarm.emitter().colors = {color};
    return *this;
}

ParticleSystem& ParticleSystem::setEndColor(Color color) {
    for (Swarm& swarm : _swarms) swarm.emitter().endColor = color;
    return *this;
}

ParticleSystem& ParticleSystem::setTexture(const std::string& picture) {
    // The lists keep their lengths, so the picture indices held by living particles stay valid.
    for (auto& pictures : _pictures) std::ranges::fill(pictures, PictureCatalog::get().picture(picture));
    return *this;
}

ParticleSystem& ParticleSystem::setPositionType(PositionType type) {
    for (Swarm& swarm : _swarms) swarm.emitter().mode = type;
    return *this;
}

ParticleSystem& ParticleSystem::setAutoRemoveOnFinish(bool autoRemove) {
    _autoRemove = autoRemove;
    return *this;
}

void ParticleSystem::update(double seconds) {
    const Affine home = worldTransform();
    for (Swarm& swarm : _swarms) swarm.advance(seconds, home);
    // A swarm still in its delay counts as active, so the node is not removed before its first
    // particle.
    if (_autoRemove && !isActive() && particleCount() == 0) remove();
}

void ParticleSystem::draw(Painter& painter, const DrawState& state) {
    if (state.alpha <= 0) return;
    for (size_t i = 0; i < _swarms.size(); ++i) {
        const Emitter& emitter = _swarms[i].emitter();
        for (const Swarm::Particle& particle : _swarms[i].particles()) {
            const Picture* picture = _pictures[i][particle.picture];
            if (!picture) continue;
            const Swarm::Look look = _swarms[i].look(particle);
            // Since the mode is read here and every particle carries its `home`, a change of mode
            // moves living particles too.
            const Affine& space = emitter.mode == PositionType::Free ? particle.home : state.transform;
            painter.picture(*picture, space * placement(look, picture->size),
                            {.color = look.color, .alpha = look.alpha * state.alpha, .blend = emitter.blend});
        }
    }
}

} // namespace engine
