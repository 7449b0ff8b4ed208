#include "kelvora/MainLoop.hpp"

#include "engine/scene/Director.hpp"
#include "kelvora/Application.hpp"

#include <chrono>
#include <ctime>
#include <thread>

namespace kelvora {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Kind = engine::WindowEvent::Kind;

/// After a longer stall the game goes on from where it was, rather than racing to catch up.
constexpr double kMaxCatchUp = 0.25;
/// A frame that comes this much early still gets its step, or the jitter of a 60 Hz display would show as stutter.
constexpr double kEarlyTolerance = 0.002;

engine::TimeOfDay localTime() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return {local->tm_hour, local->tm_min};
}

} // namespace

bool runMainLoop(Application& app) {
    engine::Director& director = engine::Director::get();
    director.localTime = localTime;
    bool minimized = false;
    double owed = engine::kStepSeconds;

    for (auto before = Clock::now();;) {
        for (const engine::WindowEvent& event : app.window().poll()) {
            switch (event.kind) {
            case Kind::FingerDown: director.touches().down(event.finger, app.pointAt(event.pixel)); break;
            case Kind::FingerMove: director.touches().move(event.finger, app.pointAt(event.pixel)); break;
            case Kind::FingerUp: director.touches().up(event.finger); break;
            case Kind::BackKey: director.pressBackKey(); break;
            case Kind::Minimized: minimized = true; break;
            case Kind::Restored: minimized = false; break;
            case Kind::Quit:
                // What the child still carries is put down before the scene is saved.
                director.touches().releaseAll();
                app.step();
                return true;
            }
        }

        const auto now = Clock::now();
        owed = std::min(owed + Seconds(now - std::exchange(before, now)).count(), kMaxCatchUp);
        if (owed < engine::kStepSeconds - kEarlyTolerance) {
            std::this_thread::sleep_for(Seconds(engine::kStepSeconds - owed));
            continue;
        }
        for (; owed >= engine::kStepSeconds - kEarlyTolerance; owed -= engine::kStepSeconds) app.step();
        if (app.isClosing()) return false;

        if (minimized) continue;
        app.draw();
        app.window().present();
    }
}

} // namespace kelvora
