#pragma once

#include "BareGl.hpp"
#include "Measures.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Renderer.hpp"

/// The ways in which the running scene is drawn here.
namespace bench {

/// Turns the scene into batches for a backend that is not the game's.
engine::FrameStats batchFrame(engine::Painter& painter);

/// The game's renderer, in a window that needs no display.
struct Screen {
    /// Returns once the last pixel is there.
    void drawFrame();

    engine::Window window{{.size = kWindow, .offscreen = true}};
    engine::Renderer renderer;
};

/// Whole frames of the game against the same quads in bare OpenGL. The two take turns, frame by frame, so that
/// whatever else the machine does slows both alike.
class Race {
public:
    /// `update` counts as a part of the game's frame.
    void frame(const std::function<void()>& update);
    /// The median over the frames so far; the next frame begins a new count.
    double takeRatio();
    /// Whether the two draw the scene alike, as they do when it has only plain pictures.
    bool agree();

private:
    Screen _screen;
    BareGl _bare;
    engine::Painter _recorder{_bare};
    std::vector<double> _ratios;
};

} // namespace bench
