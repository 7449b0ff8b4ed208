/*
 * Turns one line of a playtest script into an action on the session. Words hands out the arguments
 * from left to right, parse() converts them and returns a closure, and runCommand() calls that
 * closure only when nothing is left on the line. Errors at any stage are thrown as exceptions, for
 * the caller to report.
 */
#include "Commands.hpp"

#include "Reports.hpp"
#include "SceneParams.hpp"
#include "players/Player.hpp"

#include <charconv>
#include <sstream>

namespace playtest {
namespace {

using engine::Vec2;

/// The words of a line, taken from left to right.
class Words {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    // Skips white space as a side effect, which is why rest() starts at the next visible
    // character.
    bool empty() { return (_stream >> std::ws).eof(); }

    std::string word() {
        std::string next;
        if (!(_stream >> next)) throw std::invalid_argument("an argument is missing");
        return next;
    }
    // Takes the remainder as it stands, spaces included, so that JSON parameters need no quoting.
    std::string rest() { return empty() ? "" : std::string(std::istreambuf_iterator<char>(_stream), {}); }

    // Braces guarantee evaluation from left to right, so x is read before y.
    Vec2 point() { return {number<double>(), number<double>()}; }
    int finger() { return empty() ? 0 : number<int>(); }
    double seconds() {
        const auto time = number<double>();
        if (time < 0) throw std::invalid_argument("a time cannot be negative");
        return time;
    }

private:
    template <class T>
    T number() {
        // The whole word has to be used up: "12px" is refused, and so is "1.5" where an int is
        // wanted. The finite check is needed because from_chars accepts "inf" and "nan" for a
        // double.
        const std::string text = word();
        const char* end = text.data() + text.size();
        T value{};
        const auto result = std::from_chars(text.data(), end, value);
        if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) {
            throw std::invalid_argument("'" + text + "' is not a number");
        }
        return value;
    }

    std::istringstream _stream;
};

/// Reads a command whole before anything is done, so that a faulty line has no effect.
std::function<void()> parse(support::Session& game, Words& words, std::ostream& out) {
    const std::string command = words.word();
    if (command == "enter") {
        const std::string scene = words.word();
        // The parameters are converted while the closure is being built, so bad JSON is thrown
        // before the scene is entered.
        return [&game, scene, params = sceneParams(scene, words.rest())] { game.enter(scene, params); };
    }
    if (command == "wait") return [&game, time = words.seconds()] { game.wait(time); };
    if (command == "back") return [&game] { game.back(); };
    if (command == "down" || command == "move") {
        const auto event = command == "down" ? &support::Session::down : &support::Session::move;
        const Vec2 point = words.point();
        return [&game, event, point, finger = words.finger()] { (game.*event)(point, finger); };
    }
    if (command == "up") return [&game, finger = words.finger()] { game.up(finger); };
    if (command == "tap") return [&game, point = words.point()] { game.tap(point); };
    if (command == "drag") {
        // Points are read into locals first, because the order in which one lambda's captures are
        // initialised is unspecified and each read moves the stream on.
        const Vec2 from = words.point();
        const Vec2 to = words.point();
        return [&game, from, to, time = words.seconds()] { game.drag(from, to, time); };
    }
    if (command == "solve") return [&game] { players::solve(game); };
    if (command == "monkey") return [&game, time = words.seconds()] { game.monkey(time); };
    if (command == "shot") return [&game, file = words.word()] { game.shot(file); };
    if (command == "film") {
        const std::string folder = words.word();
        return [&game, folder, time = words.seconds()] { game.film(folder, time); };
    }
    if (command == "tree") return [&] { out << treeReport(game) << std::endl; };
    if (command == "log") return [&] { out << logReport(game.takeLog()) << std::endl; };
    if (command == "store") return [&] { out << storeReport() << std::endl; };
    if (command == "map") return [&] { out << mapReport() << std::endl; };
    throw std::invalid_argument("there is no such command");
}

} // namespace

void runCommand(support::Session& game, const std::string& line, std::ostream& out) {
    Words words(line);
    // The test for an empty line has to come first: it ensures that find_first_not_of finds a
    // character to index.
    if (words.empty() || line[line.find_first_not_of(" \t")] == '#') return;
    const auto command = parse(game, words, out);
    // For "up 0 1", parse() takes 0 as the finger and leaves "1" behind, so the line is refused
    // before the finger is lifted.
    if (!words.empty()) throw std::invalid_argument("there are too many arguments");
    command();
}

} // namespace playtest
