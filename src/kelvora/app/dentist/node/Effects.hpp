#pragma once

#include "duredirodoz/P.hpp"
#include "engine/scene/Canvas.hpp"

namespace kelvora::dentist {

using namespace duredirodoz;

/// Starts the effect "particles/" + `name` + ".plist". It removes itself once it is spent or stopped.
ParticleSystem& emit(const std::string& name, Node& parent, Vec2 position, double z = 0);

/// Ends the emission, if there is one, and forgets it; the living particles live on.
void stopEmitting(Ref<ParticleSystem>& particle);

struct Eraser {
    /// Between two stamps, in the canvas's space.
    double spacing;
    double scale = 1;
    double opacity = 255;
};

/// Rubs the canvas out between two world points. A stroke of no length leaves it as it is.
void eraseStroke(Canvas& canvas, Vec2 startPos, Vec2 endPos, const Eraser& eraser);

} // namespace kelvora::dentist
