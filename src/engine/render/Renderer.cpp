/*
 * Runs each frame as `beginFrame`, the caller's drawing and `endFrame`, inside the letterboxed
 * part of the window. The scene version passes its tree as that drawing; without a scene the frame
 * is still begun and ended.
 */
#include "engine/render/Renderer.hpp"

#include "engine/render/GlesBackend.hpp"
#include "engine/scene/Director.hpp"

#include <stb_image_write.h>

#include <stdexcept>

namespace engine {

Rect letterbox(Size screen, Size window) {
    // The tighter side decides. A 960 by 640 screen in a 1920 by 1080 window gets min(2, 1.6875),
    // so the box is 1620 by 1080 and starts at x = 150.
    const double scale = std::min(window.w / screen.w, window.h / screen.h);
    const Size size{std::round(screen.w * scale), std::round(screen.h * scale)};
    return {{std::floor((window.w - size.w) / 2), std::floor((window.h - size.h) / 2)}, size};
}

Renderer::Renderer() : _backend(makeGlesBackend()), _painter(*_backend) {}

void Renderer::draw(Size screen, Size window, double time, const std::function<void(Painter&)>& paint) {
    _window = window;
    _painter.beginFrame(screen, letterbox(screen, window), time);
    paint(_painter);
    _painter.endFrame();
}

void Renderer::draw(const Director& director, Size window) {
    // After the window is resized, the scene keeps the screen that it was made for.
    Scene* scene = director.scene();
    draw(scene ? scene->contentSize() : director.screen(), window, director.time(), [scene](Painter& painter) {
        if (scene) scene->visit(painter, {});
    });
}

void Renderer::savePng(const std::filesystem::path& file) const {
    const Screenshot shot = readBack();
    // Three bytes a pixel; the final 0 tells the library that the rows are tightly packed.
    if (!stbi_write_png(file.c_str(), shot.w, shot.h, 3, shot.rgb.data(), 0))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace engine
