/*
 * Drives the application one fixed step at a time and keeps what a test may ask about: fingers
 * held, steps taken, logs and film. Waits, touches and gestures all come down to the same single
 * step, which moves the game, counts, films and then calls the test's hook. Touches go to the
 * director's touch input, and the map of held fingers is kept in line with them, so that a wrong
 * order of touches throws.
 */
#include "support/Session.hpp"

#include "duredirodoz/S.hpp"
#include "duredirodoz/zv/GameBase.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Sprite.hpp"
#include "kelvora/Application.hpp"
#include "support/Monkey.hpp"

namespace support {
namespace {

using engine::Director;
using engine::kStepSeconds;
using engine::Node;

/// How long a tapping finger rests.
constexpr double kTapSeconds = 0.05;
constexpr std::size_t kFilmDigits = 4;

// Rounds to the nearest step, so less than half a step gives 0.
long stepsIn(double seconds) {
    return std::lround(seconds / kStepSeconds);
}

void collect(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (Node* child : node.children()) collect(*child, nodes);
}

/// The point that lies `distance` along the line through the points.
Vec2 pointAlong(const std::vector<Vec2>& points, double distance) {
    // Each stretch passed is taken off the distance. For (0, 0), (10, 0), (10, 20) and a distance
    // of 15, 5 is left for the second stretch of 20, which gives (10, 5). A stretch of no length
    // is passed over and never divided by. A distance that reaches the full length ends at the
    // last point, so the list must not be empty.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double length = (points[i] - points[i - 1]).length();
        if (distance < length) return lerp(points[i - 1], points[i], distance / length);
        distance -= length;
    }
    return points.back();
}

} // namespace

Session::Session() : Session(Options{}) {}

// The complement gives the monkey a seed other than the game's: 1 becomes 18446744073709551614.
Session::Session(Options options) : _options(std::move(options)), _monkeyRandom(~std::uint64_t{_options.seed}) {
    // The path is kept in the options, so a restart finds the same folder and its saved data.
    if (_options.dataDir.empty()) _options.dataDir = _temp.emplace().path();
    start();
}

// Defined here because the header only declares the application, and destroying it needs the whole
// type.
Session::~Session() = default;

void Session::start() {
    const auto note = [](std::vector<std::string>& list) {
        return [&list](const std::string& entry) { list.push_back(entry); };
    };
    // The callbacks hold references to the lists inside the log. Taking the log empties these
    // lists but leaves them in place, so the references stay good. Faults are also copied to a
    // list that outlasts that.
    const auto noteFault = [this](std::vector<std::string>& list, const char* kind) {
        return [this, &list, kind](const std::string& entry) {
            list.push_back(entry);
            _faults.push_back(kind + entry);
        };
    };
    _app = std::make_unique<kelvora::Application>(kelvora::Application::Options{
        .dataDir = _options.dataDir,
        .window = {.size = _options.size, .offscreen = true},
        .audio = _options.audio,
        .device = _options.device,
        .seed = _options.seed,
        .firstScene = _options.firstScene,
        .onSound = note(_log.sounds),
        .onEvent = note(_log.events),
        .onError = noteFault(_log.errors, "error: "),
        .onMissing = noteFault(_log.missing, "missing: "),
    });
    step();
}

void Session::restart() {
    // Steps, logs and a running film are kept, so the time goes on from where it was.
    close();
    start();
}

void Session::resize(engine::Size pixels) {
    _options.size = pixels;
    _app->assumeWindowSize(pixels);
}

void Session::close() {
    // Lifting takes a step, which needs the application, so it comes before the reset. A second
    // close finds no fingers and does nothing.
    if (!_fingers.empty()) liftFingers();
    _app.reset();
}

void Session::enter(const std::string& name, std::any params) {
    duredirodoz::zv::GameBase::get().enterScene(name, std::move(params));
    step();
    if (!Director::get().scene()) throw std::runtime_error("the scene '" + name + "' could not be made");
}

void Session::step() {
    // The step is counted before the film is looked at, because the film compares its due time
    // with that count.
    _app->step();
    ++_steps;
    shootFilm();
    if (onStep) onStep();
}

void Session::wait(double seconds) {
    for (long left = stepsIn(seconds); left > 0; --left) step();
}

bool Session::waitUpTo(double seconds, const std::function<bool()>& condition) {
    // The condition is tested before the first step and again after the last, so a time of 0 still
    // tests it once.
    for (long left = stepsIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Session::waitUntil(const std::function<bool()>& condition, double seconds, std::source_location caller) {
    if (waitUpTo(seconds, condition)) return;
    throw std::runtime_error("waited in vain at " + std::filesystem::path(caller.file_name()).filename().string() +
                             ":" + std::to_string(caller.line()));
}

double Session::time() const {
    return static_cast<double>(_steps) * kStepSeconds;
}

Vec2& Session::heldFinger(int finger) {
    const auto held = _fingers.find(finger);
    if (held == _fingers.end()) throw std::runtime_error("finger " + std::to_string(finger) + " is not down");
    return held->second;
}

void Session::down(Vec2 point, int finger) {
    if (!_fingers.emplace(finger, point).second) {
        throw std::runtime_error("finger " + std::to_string(finger) + " is down already");
    }
    Director::get().touches().down(finger, point);
    step();
}

void Session::move(Vec2 point, int finger) {
    heldFinger(finger) = point;
    Director::get().touches().move(finger, point);
    step();
}

void Session::up(int finger) {
    // Called for its exception alone, since erasing a finger that is not there would pass
    // unnoticed.
    heldFinger(finger);
    _fingers.erase(finger);
    Director::get().touches().up(finger);
    step();
}

void Session::liftFingers() {
    _fingers.clear();
    Director::get().touches().releaseAll();
    step();
}

void Session::back() {
    Director::get().pressBackKey();
    step();
}

void Session::follow(const std::vector<Vec2>& points, double seconds, int finger) {
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).length();
    const long steps = stepsIn(seconds);
    // With 4 steps the finger moves to a quarter, a half and three quarters of the way, and the
    // last move lands exactly on the end. A time of 0 still makes that last move.
    for (long done = 1; done < steps; ++done) move(pointAlong(points, length * done / steps), finger);
    move(points.back(), finger);
}

void Session::glide(Vec2 to, double seconds, int finger) {
    // The braces copy the finger's place, so the start stays put while the moves overwrite it.
    follow({heldFinger(finger), to}, seconds, finger);
}

// Takes the lowest number not in use, so a tap or stroke can be made while other fingers are held.
int Session::freeFinger() const {
    int finger = 0;
    while (_fingers.contains(finger)) ++finger;
    return finger;
}

void Session::tap(Vec2 point) {
    const int finger = freeFinger();
    down(point, finger);
    wait(kTapSeconds);
    up(finger);
}

void Session::drag(Vec2 from, Vec2 to, double seconds) {
    stroke({from, to}, seconds);
}

void Session::stroke(const std::vector<Vec2>& points, double seconds) {
    const int finger = freeFinger();
    down(points.at(0), finger);
    follow(points, seconds, finger);
    up(finger);
}

// Held fingers are lifted first, as the monkey puts down fingers 0 and 1 and a finger that is down
// already throws.
void Session::monkey(double seconds, bool backKeys) {
    while (!_fingers.empty()) up(_fingers.begin()->first);
    Monkey(*this, _monkeyRandom, backKeys).play(seconds);
}

void Session::shot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    _app->screenshot(file);
}

void Session::film(const std::filesystem::path& folder, double interval) {
    if (interval <= 0) throw std::runtime_error("a film's interval must be more than 0");
    std::filesystem::create_directories(folder);
    // An interval shorter than a step is raised to one step, as at most one picture is taken in
    // each.
    _film = Film{folder, std::max(interval, kStepSeconds), time()};
    shootFilm();
}

void Session::shootFilm() {
    // The due time is counted from the film's start and not from the last picture, so rounding to
    // steps does not add up. Started at 0 with an interval of 1, the third picture is due at 2.
    if (!_film || _steps < stepsIn(_film->start + _film->frames * _film->interval)) return;
    const std::string number = std::to_string(++_film->frames);
    // Picture 12 becomes 0012.png. The minimum keeps the subtraction from wrapping round once a
    // number has more than four digits.
    shot(_film->folder / (std::string(kFilmDigits - std::min(number.size(), kFilmDigits), '0') + number + ".png"));
}

engine::Scene& Session::scene() const {
    engine::Scene* running = Director::get().scene();
    if (!running) throw std::runtime_error("no scene is running");
    return *running;
}

std::string Session::sceneName() const {
    // A name without "Scene" is kept whole, since rfind then gives npos.
    return duredirodoz::S::lower(scene().name.substr(0, scene().name.rfind("Scene")));
}

std::vector<Node*> Session::nodes() const {
    std::vector<Node*> all;
    collect(scene(), all);
    return all;
}

std::vector<Node*> Session::findPictures(const std::string& part) const {
    std::vector<Node*> found;
    for (engine::Sprite* sprite : findAll<engine::Sprite>()) {
        if (sprite->image().find(part) != std::string::npos && sprite->isShown()) found.push_back(sprite);
    }
    return found;
}

Node* Session::findPicture(const std::string& part) const {
    const auto found = findPictures(part);
    return found.empty() ? nullptr : found.front();
}

engine::Rect Session::boxOf(const Node& node) {
    return node.worldBox();
}

Session::Log Session::takeLog() {
    return std::exchange(_log, {});
}

} // namespace support
