#pragma once

#include "engine/base/Geometry.hpp"

#include <filesystem>
#include <string>

namespace support {

/// An X display of its own (Xvfb), on which the real program runs in a window and is worked with xdotool. Points are
/// parts of the window's width and height, y up. What cannot be done throws a `std::runtime_error`.
class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Returns once the window is there.
    void launch(const std::filesystem::path& dataDir, engine::Size size);
    /// As the window's close button does. Returns the program's exit code.
    int close();

    void click(engine::Vec2 point) const;
    void drag(engine::Vec2 from, engine::Vec2 to) const;
    void press(const std::string& key) const;
    void resize(engine::Size size);
    /// What xprop prints of a property of the window.
    std::string property(const std::string& name) const;

private:
    std::string xdotool(const std::string& commands) const;
    std::string moveTo(engine::Vec2 point) const;

    int _server = 0;
    int _program = 0;
    std::string _display;
    std::string _window;
    engine::Size _size;
};

} // namespace support
