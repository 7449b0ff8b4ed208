/*
 * Starts and ends particle effects and rubs strokes out of a canvas for the tools.
 */
#include "kelvora/app/dentist/node/Effects.hpp"

namespace kelvora::dentist {

ParticleSystem& emit(const std::string& name, Node& parent, Vec2 position, double z) {
    return P::newParticle(name, position).to(parent, z).setAutoRemoveOnFinish();
}

void stopEmitting(Ref<ParticleSystem>& particle) {
    if (particle) particle->stopSystem();
    // Dropping the reference makes a second stop harmless.
    particle.reset();
}

void eraseStroke(Canvas& canvas, Vec2 startPos, Vec2 endPos, const Eraser& eraser) {
    const Vec2 from = canvas.toLocal(startPos);
    const Vec2 to = canvas.toLocal(endPos);
    const double length = (to - from).length();
    // This also keeps the division by the length below from dividing by zero.
    if (length == 0) return;
    // A length of 12 with a spacing of 5 stamps at 0, 5 and 10; the very end gets a stamp only
    // when the spacing divides the length.
    for (double along = 0; along <= length; along += eraser.spacing) {
        canvas.stamp("common/helpnode.png", {.position = lerp(from, to, along / length),
                                             .scale = eraser.scale,
                                             .opacity = eraser.opacity,
                                             .blend = Blend::Erase});
    }
}

} // namespace kelvora::dentist
