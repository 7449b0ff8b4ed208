/*
 * Works out how many times longer a frame of the game takes than the same backdrop and 200 sprites
 * in bare OpenGL. The sheets are baked before the scene that uses them is made, and a `Race` does
 * the drawing and timing.
 */
#include "Frames.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/Studio.hpp"

namespace bench {
namespace {

using namespace engine;

constexpr int kSpriteCount = 200;
constexpr int kAtlasCount = 8;
constexpr int kFrames = 300;

/// Neighbours in depth come from different atlases, as on a floor.
void drawSheets(support::Studio& studio) {
    studio.write("backdrop/sheet.svg", "<rect data-picture='backdrop.png' width='960' height='540' fill='#c4ebe0'/>");
    for (int atlas = 0; atlas < kAtlasCount; ++atlas) {
        std::string sheet;
        // Stepping by the number of atlases puts pictures 0 and 1, which are neighbours in the
        // scene, on different sheets.
        for (int i = atlas; i < kSpriteCount; i += kAtlasCount) {
            const std::string n = std::to_string(i);
            sheet += "<rect data-picture='" + n + ".png' width='" + std::to_string(40 + i % 47);
            sheet += "' height='" + std::to_string(40 + i % 53);
            sheet += "' rx='18' fill='hsl(" + n + ",70%,60%)'/>";
        }
        studio.write("atlas" + std::to_string(atlas) + "/sheet.svg", sheet);
    }
}

Owned<Scene> makeScene() {
    Owned<Scene> scene = make<Scene>();
    // Added first, so that it lies beneath the sprites.
    make<Sprite>("backdrop.png").to(*scene).p(scene->centre());
    for (int i = 0; i < kSpriteCount; ++i)
        make<Sprite>(std::to_string(i) + ".png").to(*scene).p(40 + i * 137 % 880, 40 + i * 89 % 460);
    return scene;
}

} // namespace

double spritesAgainstBareGl() {
    support::Studio studio;
    drawSheets(studio);
    studio.bake();
    Director director;
    director.replaceScene(makeScene);
    director.step();

    Race race;
    // A ratio means nothing unless both draw the same picture.
    if (!race.agree()) throw std::runtime_error("the renderer and bare OpenGL do not draw the same frame");
    // The director's step counts towards the game's time, and the result is the median of 300
    // ratios.
    for (int frame = 0; frame < kFrames; ++frame) race.frame([&] { director.step(); });
    return race.takeRatio();
}

} // namespace bench
