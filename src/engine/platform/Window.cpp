/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the engine's own.
 * `poll` drains SDL's queue through `translate`, which collects the results in `_events`. Mouse
 * and touch share one path: `press` gives a source a number in `_fingers`, and `follow` reports
 * its moves and its release under that number. Positions from either device end up in drawable
 * pixels, counted from the lower left corner.
 */
#include "engine/platform/Window.hpp"

#include <SDL.h>
#include <stb_image.h>

#include <limits>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

// The mouse's source in `_fingers`, where touches are entered under SDL's finger ids.
constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

} // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain
        // hint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SIGINT and SIGTERM are then not turned into quit events by SDL when drawing offscreen.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL falls back on a window that nobody can see. Wayland comes first as it alone is sharp
        // on a scaled desktop. SDL_VIDEODRIVER in the environment still overrules this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11,kmsdrm");
    }
    // Without this, SDL would also report a touch as a mouse click, and one finger would be
    // counted as two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The reason is copied before `SDL_Quit` can clear it. The destructor does not run when a
        // constructor throws, so SDL is shut down here.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on (" + reason + ")");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

// Members are destroyed in reverse order of declaration: first the context, then the window, and
// SDL itself last. Keep `_video` declared before the other two.
Window::Window(const Options& options)
    : _video(options.offscreen), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // These attributes must be set before the window is created, as SDL uses them to choose its
    // pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(options.size.w), static_cast<int>(options.size.h), flags));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // Covers both failures, since the context also stays null when there is no window.
    if (!_context) fail("this machine gives no window with OpenGL ES 3");

    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(_window.get(), kMinWidth, kMinHeight);
    // Makes `present` wait for the display's refresh where the driver supports it.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void Window::setIcon(std::string_view png) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so each row below is `width * 4` bytes
    // long.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, &channels, 4),
        stbi_image_free);
    if (!pixels) throw std::runtime_error(std::string("the window's icon cannot be read: ") + stbi_failure_reason());
    // The surface borrows the pixels without copying them, so `pixels` has to outlive it; being
    // declared first, it is freed last.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!icon) fail("the window's icon cannot be made");
    SDL_SetWindowIcon(_window.get(), icon.get());
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(_window.get());
}

std::vector<WindowEvent> Window::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) translate(event);
    // Hands over the collected events and leaves an empty list for the next call.
    return std::exchange(_events, {});
}

void Window::translate(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
    case SDL_QUIT: _events.push_back({Kind::Quit}); break;
    case SDL_KEYDOWN:
        // Holding the key down yields a single event, as its repeats are skipped.
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            _events.push_back({Kind::BackKey});
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (button.button == SDL_BUTTON_LEFT) press(kMouse, pixelOfMouse(button.x, button.y));
        break;
    // Motion without the left button held finds no finger in `follow` and is dropped.
    case SDL_MOUSEMOTION: follow(Kind::FingerMove, kMouse, pixelOfMouse(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
        if (button.button == SDL_BUTTON_LEFT) follow(Kind::FingerUp, kMouse, pixelOfMouse(button.x, button.y));
        break;
    case SDL_FINGERDOWN:
        // A touchpad reports fingers too, but it moves the mouse.
        if (SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            press(touch.fingerId, pixelOfTouch(touch.x, touch.y));
        }
        break;
    // Touchpad fingers were never pressed, so `follow` ignores their moves and releases.
    case SDL_FINGERMOTION: follow(Kind::FingerMove, touch.fingerId, pixelOfTouch(touch.x, touch.y)); break;
    case SDL_FINGERUP: follow(Kind::FingerUp, touch.fingerId, pixelOfTouch(touch.x, touch.y)); break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: _events.push_back({Kind::Minimized}); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: _events.push_back({Kind::Restored}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // `follow` empties the slots but never erases them, so the vector can be walked
            // meanwhile.
            for (const auto& finger : _fingers) {
                if (finger) follow(Kind::FingerUp, finger->source, finger->pixel);
            }
            break;
        }
        break;
    }
}

void Window::press(std::int64_t source, Vec2 pixel) {
    // A release may have been lost on the way.
    follow(Kind::FingerUp, source, pixel);
    // The lowest free number is reused: with fingers 0 and 1 down, lifting 0 gives the next press
    // number 0, while 1 keeps its own.
    auto free = std::ranges::find_if(_fingers, [](const auto& finger) { return !finger; });
    if (free == _fingers.end()) free = _fingers.emplace(free);
    *free = Finger{source, pixel};
    _events.push_back({Kind::FingerDown, static_cast<int>(free - _fingers.begin()), pixel});
}

void Window::follow(Kind kind, std::int64_t source, Vec2 pixel) {
    const auto held = std::ranges::find_if(_fingers, [&](const auto& one) { return one && one->source == source; });
    // A source that is not held is ignored, such as a button released after the loss of focus has
    // already lifted it.
    if (held == _fingers.end()) return;
    (*held)->pixel = pixel;
    _events.push_back({kind, static_cast<int>(held - _fingers.begin()), pixel});
    // The slot is emptied and not erased, because erasing it would renumber the fingers after it.
    if (kind == Kind::FingerUp) held->reset();
}

Vec2 Window::pixelOfTouch(double partX, double partY) const {
    const Size size = pixelSize();
    // SDL gives touches as parts of the window, measured from the top, so y is flipped: (0.25,
    // 0.25) in 1280 by 720 pixels becomes (320, 540).
    return {partX * size.w, (1 - partY) * size.h};
}

Vec2 Window::pixelOfMouse(double x, double y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    // Mouse positions come in window units, which can be coarser than pixels. In a window 1280
    // wide with 2560 pixels, x = 640 is the part 0.5 and becomes pixel 1280.
    return pixelOfTouch(x / width, y / height);
}

} // namespace engine
