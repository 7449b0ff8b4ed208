#pragma once

#include "engine/base/Geometry.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// Something that the player or the desktop did to the window.
struct WindowEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, BackKey, Minimized, Restored, Quit };

    Kind kind;
    /// Fingers are numbered from 0; a number is free again once its finger is lifted. The mouse is a finger.
    int finger = 0;
    /// In pixels from the lower left corner.
    Vec2 pixel;
};

/// The window and its OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    struct Options {
        std::string title;
        Size size{1280, 720};
        bool fullscreen = false;
        /// Draws into memory: needs neither display nor GPU.
        bool offscreen = false;
    };

    /// Throws, with one line for the player, when there is no display or no ES 3 context.
    explicit Window(const Options& options);

    /// Gives the window the picture of a PNG file, for the task bar and the window list. Throws for a broken file.
    void setIcon(std::string_view png);

    /// On a dense display this is more than the size that was asked for.
    Size pixelSize() const;
    /// Shows what was drawn.
    void present();
    /// What has happened since the last call. Losing the focus lifts all fingers; SIGTERM and SIGINT arrive as `Quit`.
    std::vector<WindowEvent> poll();

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };
    struct Finger {
        std::int64_t source;
        Vec2 pixel;
    };

    void translate(const SDL_Event& event);
    void press(std::int64_t source, Vec2 pixel);
    void follow(WindowEvent::Kind kind, std::int64_t source, Vec2 pixel);
    Vec2 pixelOfTouch(double partX, double partY) const;
    Vec2 pixelOfMouse(double x, double y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::vector<std::optional<Finger>> _fingers;
    std::vector<WindowEvent> _events;
};

} // namespace engine
