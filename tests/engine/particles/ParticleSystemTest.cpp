/*
 * Plays the effects found in the game's data to their end, and draws one particle of each position
 * type to see whether it follows its node. The first test works on time alone, the second on
 * pixels, with a director of its own.
 */
#include "engine/particles/ParticleSystem.hpp"

#include "engine/render/Painter.hpp"
#include "support/DataStage.hpp"
#include "support/PixelTest.hpp"

namespace engine {
namespace {

using ParticleSystemTest = support::DataStage;
using ParticlePixels = support::PixelTest;

TEST_F(ParticleSystemTest, EveryEffectOfTheGameHasItsPicturesAndEndsWhenStopped) {
    int played = 0;
    // A lambda cannot name itself, so it is passed itself to go down into subfolders. A name
    // without a dot is taken for a folder.
    const auto playAll = [&](const auto& self, const std::string& folder) -> void {
        for (const std::string& name : files.list(folder)) {
            const std::string path = folder + '/' + name;
            if (name.find('.') == std::string::npos) self(self, path);
            if (!name.ends_with(".plist")) continue;
            SCOPED_TRACE(name);
            const Ref system = make<ParticleSystem>(path).to(scene());
            wait(0.5);
            system->stopSystem().setAutoRemoveOnFinish();
            // The longest life a particle can have, and a little more. The node then removes
            // itself, which empties the Ref.
            wait(system->life() + system->lifeVar() + 0.1);
            EXPECT_FALSE(system);
            ++played;
        }
    };
    playAll(playAll, "particles");
    playAll(playAll, "particle");
    // Without this, empty folders would pass.
    EXPECT_GT(played, 0);
}

TEST_F(ParticlePixels, FreeParticlesStayBehindAndRelativeOnesFollow) {
    Director director;
    director.replaceScene([] { return make<Scene>(); });
    director.step();
    const ParticleEffect effect{{{.pictures = {"quarters.png"}, .burst = 1, .size = {10, 10}, .fadeIn = 0}}};
    auto& free = make<ParticleSystem>(effect).to(*director.scene()).p(20, 20).setPositionType(PositionType::Free);
    auto& relative = make<ParticleSystem>(effect).to(*director.scene()).p(20, 70);
    free.setTexture("white.png").setStartColor(support::kRed);
    relative.setTexture("white.png").setStartColor(support::kGreen);
    director.step();
    // Both particles are born before the nodes move, and no step follows, so only the position
    // type decides where they are drawn.
    free.px(70);
    relative.px(70);

    draw([&](Painter& painter) { director.scene()->visit(painter, {}); });
    expectPixels({{{20, 20}, support::kRed},
                  {{70, 20}, support::kBlack},
                  {{20, 70}, support::kBlack},
                  {{70, 70}, support::kGreen}});
}

} // namespace
} // namespace engine
