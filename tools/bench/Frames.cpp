/*
 * Draws the running scene both through the game's renderer and as bare OpenGL quads, and compares
 * the two in time and in pixels. `batchFrame` is the link: it lets a painter record the scene as
 * it stands.
 */
#include "Frames.hpp"

#include "Timing.hpp"
#include "engine/scene/Director.hpp"

#include <GLES3/gl3.h>

namespace bench {
namespace {

/// Of 255: the two round their texture coordinates differently.
constexpr int kColourTolerance = 3;

} // namespace

using engine::Director;

engine::FrameStats batchFrame(engine::Painter& painter) {
    const Director& director = Director::get();
    painter.beginFrame(director.screen(), {{}, kWindow}, director.time());
    director.scene()->visit(painter, {});
    painter.endFrame();
    return painter.stats();
}

void Screen::drawFrame() {
    renderer.draw(Director::get(), kWindow);
    // OpenGL only queues its work, so without this the timing would miss most of the drawing.
    glFinish();
}

void Race::frame(const std::function<void()>& update) {
    const double ours = timeOf(wallTime, [&] {
        update();
        _screen.drawFrame();
    });
    // Recording is outside both timings, and follows the update so that both draw the same moment.
    batchFrame(_recorder);
    const double bare = timeOf(wallTime, [&] {
        _bare.drawFrame();
        glFinish();
    });
    _ratios.push_back(ours / bare);
}

double Race::takeRatio() {
    return median(std::exchange(_ratios, {}));
}

bool Race::agree() {
    _screen.drawFrame();
    // Read back at once, before the bare frame is drawn over it.
    const engine::Screenshot ours = _screen.renderer.readBack();
    batchFrame(_recorder);
    _bare.drawFrame();
    return std::ranges::equal(ours.rgb, _screen.renderer.readBack().rgb,
                              [](int one, int other) { return std::abs(one - other) <= kColourTolerance; });
}

} // namespace bench
