/*
 * Starts a virtual X server and then the game as child processes, and works the game from outside
 * through shell commands. The constructor learns the number of the display; launch needs it, and
 * stores the window's id and size, on which the input methods build, so launch has to come before
 * them. Closing asks the game to quit and waits for it, while the destructor stops whatever still
 * runs.
 */
#include "support/Desktop.hpp"

#include "support/Process.hpp"

#include <X11/Xlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace support {
namespace {

int spawn(const std::string& command) {
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start " + command);
    if (process > 0) return process;
    // The kernel then ends the child when its parent dies, so an aborted test leaves no server or
    // game behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // exec replaces the shell, so the process id returned to the parent is the program's own,
    // which kill and waitpid depend on.
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    _exit(EXIT_FAILURE);
}

int exitCodeOf(int process) {
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string pixels(double count) {
    return std::to_string(std::lround(count));
}

} // namespace

Desktop::Desktop() {
    // The server writes the number of the free display that it has found, once it is ready.
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
    _server = spawn("Xvfb -noreset -screen 0 1024x768x24 -displayfd " + std::to_string(channel[1]));
    ::close(channel[1]);
    _display = ":";
    // A server that writes 99 and a newline gives :99. The write end had to be closed on this side
    // first: otherwise a server that dies without writing would leave read waiting for ever
    // instead of reporting the end.
    for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) _display += digit;
    ::close(channel[0]);
    if (_display == ":") throw std::runtime_error("Xvfb did not start");
}

Desktop::~Desktop() {
    // The game goes before the server whose display it uses. A 0 means not started or already
    // closed, and kill would take it for the whole process group.
    for (const int process : {_program, _server}) {
        if (process == 0) continue;
        kill(process, SIGTERM);
        exitCodeOf(process);
    }
}

void Desktop::launch(const std::filesystem::path& dataDir, engine::Size size) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kelvora";
    _size = size;
    _program = spawn("env SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null DISPLAY=" + _display + " '" + program.string() +
                     "' --data-dir '" + dataDir.string() + "' --size " + pixels(size.w) + "x" + pixels(size.h));
    _window = std::to_string(std::stoul(xdotool("search --sync --onlyvisible --name Kelvora")));
}

int Desktop::close() {
    // There is no window manager to ask, and xdotool can only destroy a window, so the request is sent from here.
    Display* display = XOpenDisplay(_display.c_str());
    if (!display) throw std::runtime_error("the display is gone");
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = std::stoul(_window);
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, request.xclient.window, False, NoEventMask, &request);
    XCloseDisplay(display);
    // _program is cleared so that the destructor does not signal an id that has been waited for
    // and may be in use again.
    return exitCodeOf(std::exchange(_program, 0));
}

void Desktop::click(engine::Vec2 point) const {
    xdotool(moveTo(point) + " click 1");
}

void Desktop::drag(engine::Vec2 from, engine::Vec2 to) const {
    xdotool(moveTo(from) + " mousedown 1 " + moveTo(lerp(from, to, 0.5)) + moveTo(to) + " mouseup 1");
}

void Desktop::press(const std::string& key) const {
    xdotool("windowfocus " + _window + " key " + key);
}

void Desktop::resize(engine::Size size) {
    _size = size;
    xdotool("windowsize --sync " + _window + " " + pixels(size.w) + " " + pixels(size.h));
}

std::string Desktop::property(const std::string& name) const {
    const ProcessResult result = runShell("timeout 60 xprop -display " + _display + " -id " + _window + " " + name);
    if (result.exitCode != 0) throw std::runtime_error("xprop " + name + " has failed: " + result.err);
    return result.out;
}

std::string Desktop::xdotool(const std::string& commands) const {
    const ProcessResult result = runShell("DISPLAY=" + _display + " timeout 60 xdotool " + commands);
    if (result.exitCode != 0) throw std::runtime_error("xdotool " + commands + " has failed: " + result.err);
    return result.out;
}

std::string Desktop::moveTo(engine::Vec2 point) const {
    // X counts y from the top: in a window of 1000 by 800, the point {0.5, 0.25} becomes 500 and
    // 600.
    return "mousemove --window " + _window + " " + pixels(point.x * _size.w) + " " + pixels((1 - point.y) * _size.h) +
           " sleep 0.1 ";
}

} // namespace support
