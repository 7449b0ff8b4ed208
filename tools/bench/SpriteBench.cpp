/*
 * Benchmarks the game's renderer against bare OpenGL on a backdrop and 200 sprites. The pictures
 * are written and baked first, then the scene is built, recorded once for the bare side, and drawn
 * by both to check that they agree. Only then are the two timed in turn. The director is not
 * stepped again, so the one recording holds for all the frames.
 */
#include "BareGl.hpp"

#include "engine/platform/Window.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/Studio.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {
namespace {

using namespace engine;

constexpr Size kWindow{1280, 720};
constexpr int kSpriteCount = 200;
constexpr int kAtlasCount = 8;
constexpr int kFrames = 300;

/// Neighbours in depth come from different atlases, as on a floor.
void drawSheets(support::Studio& studio) {
    studio.write("backdrop/sheet.svg", "<rect data-picture='backdrop.png' width='960' height='540' fill='#c4ebe0'/>");
    for (int atlas = 0; atlas < kAtlasCount; ++atlas) {
        std::string sheet;
        // Atlas 3 gets pictures 3, 11, 19 and so on up to 195, 25 in all.
        for (int i = atlas; i < kSpriteCount; i += kAtlasCount) {
            const std::string n = std::to_string(i);
            // Widths run from 40 to 86 and heights from 40 to 92. As 47 and 53 share no factor, no
            // two of the 200 have the same size.
            sheet += "<rect data-picture='" + n + ".png' width='" + std::to_string(40 + i % 47) + "' height='" +
                     std::to_string(40 + i % 53) + "' rx='18' fill='hsl(" + n + ",70%,60%)'/>";
        }
        studio.write("atlas" + std::to_string(atlas) + "/sheet.svg", sheet);
    }
}

Owned<Scene> makeScene() {
    Owned<Scene> scene = make<Scene>();
    make<Sprite>("backdrop.png").to(*scene).p(scene->centre());
    // The strides scatter the sprites without chance, so every run draws the same picture: sprite
    // 7 stands at 40 + 79 and 40 + 163.
    for (int i = 0; i < kSpriteCount; ++i)
        make<Sprite>(std::to_string(i) + ".png").to(*scene).p(40 + i * 137 % 880, 40 + i * 89 % 460);
    return scene;
}

double millisecondsToFinish(const auto& drawFrame) {
    const auto start = std::chrono::steady_clock::now();
    drawFrame();
    // Waits for the drawing itself, not just for the commands to be queued.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // For an even count this is the upper of the two middle values. The list must not be empty,
    // and as a copy it leaves the caller's order alone.
    return values[values.size() / 2];
}

/// The two take turns, frame by frame, so that whatever else the machine does slows both alike.
void backdropAnd200Sprites(benchmark::State& state) {
    support::Studio studio;
    drawSheets(studio);
    studio.bake();
    // The window comes before the objects below that call OpenGL.
    const Window window({.size = kWindow, .offscreen = true});
    Director director;
    director.replaceScene(makeScene);
    director.step();

    BareGl bare;
    Painter recorder(bare);
    recorder.beginFrame(director.screen(), Rect({}, kWindow), 0);
    director.scene()->visit(recorder, {});
    recorder.endFrame();

    Renderer renderer;
    renderer.draw(director, kWindow);
    // Has to be read before the bare frame replaces it.
    const Screenshot ours = renderer.readBack();
    bare.drawFrame();
    if (!std::ranges::equal(ours.rgb, renderer.readBack().rgb, [](int a, int b) { return std::abs(a - b) <= 3; }))
        return state.SkipWithError("the two do not draw the same frame");

    std::vector<double> engineTimes, bareTimes;
    for ([[maybe_unused]] const auto iteration : state) {
        engineTimes.push_back(millisecondsToFinish([&] { renderer.draw(director, kWindow); }));
        bareTimes.push_back(millisecondsToFinish([&] { bare.drawFrame(); }));
        // Google Benchmark wants seconds. Only the engine's share is reported as the iteration
        // time; the bare one appears in the counters.
        state.SetIterationTime(engineTimes.back() / 1000);
    }
    state.counters["engine_ms"] = median(engineTimes);
    state.counters["bare_gl_ms"] = median(bareTimes);
    // A ratio of two medians, not the median of the ratios of single frames.
    state.counters["ratio"] = median(engineTimes) / median(bareTimes);
    state.counters["draw_calls"] = renderer.stats().drawCalls;
}

// The fixed count makes each median rest on 300 readings, and manual time keeps the bare frames
// out of the result.
BENCHMARK(backdropAnd200Sprites)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
