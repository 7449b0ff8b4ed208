#pragma once

#include "engine/render/Batch.hpp"
#include "engine/render/Painter.hpp"

#include <filesystem>

namespace engine {

class Director;

/// The largest box of the screen's shape in the middle of the window, in whole pixels.
Rect letterbox(Size screen, Size window);

/// Draws frames into the window of the current OpenGL ES 3 context. It needs `Files` and the `PictureCatalog`, and
/// must go before them and the context. The game runs whole without one.
class Renderer {
public:
    Renderer();

    /// Shows what `paint` draws on a design screen of that size, between black bars where the window, which is
    /// measured in pixels, has another shape. `time` is the game's clock.
    void draw(Size screen, Size window, double time, const std::function<void(Painter&)>& paint);
    /// Likewise, the running scene.
    void draw(const Director& director, Size window);

    /// These three are about the frame drawn last. Read it before the window's buffers are swapped.
    const FrameStats& stats() const { return _painter.stats(); }
    Screenshot readBack() const { return _backend->readBack(_window); }
    /// Throws when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    std::unique_ptr<Backend> _backend;
    Painter _painter;
    Size _window;
};

} // namespace engine
