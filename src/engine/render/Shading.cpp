/*
 * Translates a `Paint` into the numbers that the shader programs take in. `choose` sets what a
 * whole batch shares, while `extra` and `premultiplied` work out the values of a single corner.
 */
#include "engine/render/Shading.hpp"

namespace engine::shading {
namespace {

/// The flow light crosses this many screen heights in each sweep.
constexpr double kSweepLength = 2;
constexpr double kLeastScreenHeight = 1;
constexpr double kSweepsPerSecond = 0.3;
constexpr double kLeastRadius = 0.001;

template <class... Numbers>
std::array<float, sizeof...(Numbers)> floats(Numbers... numbers) {
    return {static_cast<float>(numbers)...};
}

} // namespace

void choose(BatchState& state, const Paint& paint, const Picture& picture, double time) {
    const Ripple& ripple = paint.ripple;
    switch (paint.shader) {
    case Shader::Plain: state.program = Program::Plain; break;
    case Shader::CircularCut: state.program = Program::CircularCut; break;
    case Shader::FlowLight: state.program = Program::FlowLight; break;
    case Shader::Wave:
        state.program = Program::Wave;
        // The phase is wrapped to one turn while it is still a double, since a float would lose
        // precision as the clock grows. The last two values are flags, 0 or 1.
        state.parameters =
            floats(ripple.height * paint.shaderParameter,
                   std::fmod(ripple.time.value_or(time) * ripple.speed, 2 * std::numbers::pi), ripple.halfWaves,
                   ripple.offset, picture.pixels.h, ripple.alphaCut, ripple.colouring == Ripple::Colouring::None,
                   ripple.colouring == Ripple::Colouring::Flat);
        break;
    }
}

double reach(const Paint& paint) {
    if (paint.shader != Shader::Wave) return 0;
    // Signs are dropped so that opposite ones cannot cancel: height 0.04 at parameter 0.5 with
    // offset -0.01 reaches 0.02 + 0.01 = 0.03.
    return std::abs(paint.ripple.height * paint.shaderParameter) + std::abs(paint.ripple.offset);
}

std::array<float, 4> extra(const Paint& paint, const Picture& picture, const atlas::Tile& tile, Vec2 point,
                           Vec2 onScreen) {
    const Size size = picture.size;
    switch (paint.shader) {
    case Shader::Plain: break;
    case Shader::Wave:
        // Height is turned over here to count from the top; the tile's vertical range follows as
        // fractions of the picture.
        return floats(point.x / size.w, 1 - point.y / size.h, tile.y / picture.pixels.h,
                      (tile.y + tile.h) / picture.pixels.h);
    case Shader::CircularCut: {
        // The width sets the radius on both axes, so the cut stays round on a picture that is not
        // square. At width 200 and parameter 0.25 the radius is 50, and the right edge gets (200 -
        // 100) / 50 = 2. The lower limit keeps a parameter of 0 from dividing by zero.
        const double radius = std::max(paint.shaderParameter, kLeastRadius) * size.w;
        return floats((point.x - size.w / 2) / radius, (point.y - size.h / 2) / radius, 0, 0);
    }
    case Shader::FlowLight: {
        const double height = std::max(paint.flowLight.screen.h, kLeastScreenHeight);
        const double sweeps = paint.flowLight.time * kSweepsPerSecond;
        // Only the fraction of the sweep count matters, so the light starts over after each sweep.
        // At 5 seconds it is 1.5 sweeps, and 2 * 0.5 = 1 is taken off.
        return floats((onScreen.x - onScreen.y) / height - kSweepLength * (sweeps - std::floor(sweeps)), 0, 0, 0);
    }
    }
    return {};
}

std::array<std::uint8_t, 4> premultiplied(Color color, double alpha, Blend blend) {
    // Adding 0.5 before the cut to an integer rounds to nearest: at alpha 0.5, 255 becomes 128.
    const auto times = [factor = std::clamp(alpha, 0.0, 1.0)](int value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for each corner.
        return static_cast<std::uint8_t>(value * factor + 0.5);
    };
    // Premultiplied colour that covers nothing is added, so adding needs no draw call of its own.
    return {times(color.r), times(color.g), times(color.b), times(blend == Blend::Add ? 0 : 255)};
}

} // namespace engine::shading
