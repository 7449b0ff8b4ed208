/*
 * Builds small scenes from the nodes that draw, renders them and compares pixels, quads and
 * reported errors. The constructor steps the director once so that a scene is in place, and look()
 * then draws it and reads it back without letting time pass. A test that needs motion or fading
 * steps the director itself. Several tests look more than once, since a node may keep something
 * from one frame to the next.
 */
#include "engine/scene/Canvas.hpp"
#include "engine/scene/ClippingNode.hpp"
#include "engine/scene/ClippingRegion.hpp"
#include "engine/scene/ColorRect.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/MotionStreak.hpp"
#include "engine/scene/ProgressBar.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/PixelTest.hpp"

namespace {

using namespace engine;
using namespace support;

class DrawingNodesTest : public PixelTest {
protected:
    DrawingNodesTest() {
        director.setScreen(kScreen);
        director.replaceScene([] { return make<Scene>(); });
        director.step();
    }

    Scene& scene() const { return *director.scene(); }

    void look() {
        renderer->draw(director, kWindow);
        shot = renderer->readBack();
    }

    Director director;
};

TEST_F(DrawingNodesTest, ACanvasKeepsStampsAndErasesInProportion) {
    make<ColorRect>(kScreen, kBlue).to(scene());
    Canvas& canvas = make<Canvas>(kScreen).to(scene()).p(50, 50);
    canvas.stamp("quarters.png", {.position = {50, 50}, .rotation = 90});
    canvas.stamp("disc.png", {.position = {75, 75}, .scale = 0.5, .blend = Blend::Erase});
    look();
    // Turned clockwise, the red quarter comes to the upper right and the half-transparent white to
    // the lower left, where it mixes with the blue behind. The erased disc lets that blue through.
    expectPixels({{{75, 75}, kBlue}, {{75, 88}, kRed}, {{75, 25}, kGreen}, {{25, 25}, {128, 128, 255}}});

    canvas.stamp("white.png", {.position = {75, 25}, .opacity = 64, .blend = Blend::Erase});
    // The stamp takes 64/255 of the green away, which leaves 191 and lets 64 of the blue in. If
    // the second frame applied it again, the green would be down to about 143.
    for (int frame = 0; frame < 2; ++frame) look();
    expectPixels({{{75, 75}, kBlue}, {{75, 88}, kRed}, {{75, 25}, {0, 191, 64}}});

    canvas.clear();
    look();
    expectPixels({{{75, 88}, kBlue}});
}

TEST_F(DrawingNodesTest, ANodeThatThrowsWhileItIsDrawnLosesOnlyItselfAndItsChildren) {
    class Broken : public Node {
        void draw(Painter& painter, const DrawState& state) override {
            // Drawn before the throw, this red must not show either, nor the white children behind
            // and in front.
            painter.fill(Rect{{}, contentSize()}, state.transform, {.color = kRed});
            throw std::runtime_error("there is no page 7");
        }
    };
    std::vector<std::string> errors;
    director.onError = [&](const std::string& message) { errors.push_back(message); };
    make<ColorRect>(Size{50, 100}, kGreen).to(scene());
    Node& region = make<ClippingRegion>(Rect{0, 0, 100, 100}).to(scene());
    Node& broken = make<Broken>().to(region).contentSize({100, 50});
    make<ColorRect>(Size{100, 50}, kWhite).to(broken, -1);
    make<ColorRect>(Size{100, 50}, kWhite).to(broken, 1);
    make<ColorRect>(Size{50, 100}, kBlue).to(region).p(50, 0);
    // Several frames, but the error is to be reported once. The blue sibling shows that the
    // clipping region goes on working after the throw.
    for (int frame = 0; frame < 3; ++frame) look();
    expectPixels({{{25, 25}, kGreen}, {{75, 25}, kBlue}, {{25, 75}, kGreen}, {{75, 75}, kBlue}});
    EXPECT_EQ(errors, std::vector<std::string>{"there is no page 7"});
}

TEST_F(DrawingNodesTest, NestedClipsCutACanvasButNotWhatIsStampedIntoIt) {
    ClippingRegion& region = make<ClippingRegion>(Rect{0, 0, 50, 100}).to(scene());
    ClippingNode& hole = make<ClippingNode>(make<Sprite>("disc.png"), ClipRule{.inverted = true}).to(region);
    hole.stencil()->p(25, 25);
    // The picture is 20 wide, so a scale of 5 covers the whole canvas. The stamp is first drawn
    // under both clips.
    make<Canvas>(kScreen).to(hole, -1).p(50, 50).stamp("white.png", {.position = {50, 50}, .scale = 5, .color = kRed});
    look();
    expectPixels({{{25, 25}, kBlack}, {{7, 7}, kRed}, {{25, 75}, kRed}, {{75, 75}, kBlack}});

    hole.stencil()->p(25, 75);
    region.region(Rect{{}, kScreen});
    look();
    // The canvas was stamped before the clips moved. Red at (75, 75) and (25, 25) shows that it
    // was painted in full and cut only when shown.
    expectPixels({{{25, 25}, kRed}, {{25, 75}, kBlack}, {{75, 75}, kRed}});
    EXPECT_TRUE(hole.stencil()->isRunning()) << "or its actions would wait";
}

TEST_F(DrawingNodesTest, AProgressBarFillsFromItsMidpointWithoutSqueezingThePicture) {
    const auto show = [&](const BarFill& fill, double percentage) {
        scene().removeAllChildren();
        make<ProgressBar>("quarters.png", fill).to(scene()).p(50, 50).percentage(percentage);
        look();
    };
    show({}, 60);
    // At 60 percent the bar ends at x = 60, and green still begins at 50. A squeezed picture would
    // begin it at 30 and make x = 45 green.
    expectPixels({{{45, 75}, kRed}, {{58, 75}, kGreen}, {{62, 75}, kBlack}});
    // Filling down from the top edge, 30 percent covers y from 70 to 100 at full width.
    show({.midpoint = {0, 1}, .changeRate = {0, 1}}, 30);
    expectPixels({{{25, 72}, kRed}, {{98, 72}, kGreen}, {{25, 68}, kBlack}});
    show({}, 0);
    EXPECT_EQ(renderer->stats().quads, 0);
}

TEST_F(DrawingNodesTest, LinesHaveTheirWidthAndCurvesTheirBend) {
    DrawNode& lines = make<DrawNode>().to(scene());
    lines.segment({20, 90}, {80, 90}, 10, kWhite, 128).bezier({{0, 80}, {50, 40}, {100, 80}}, 4, kRed);
    lines.texturedBezier({{0, 20}, {50, 20}, {100, 20}, 2}, "white.png");
    look();
    // The segment reaches 5 to either side and has round ends: (83, 90) is 3 beyond the end, (84,
    // 94) about 5.7. The half opacity must not add up where its parts meet. The curve's middle
    // lies at 80/4 + 40/2 + 80/4 = 60, and the textured one is as wide as its picture, 20.
    expectPixels({{{50, 94}, {128, 128, 128}},
                  {{50, 90}, {128, 128, 128}},
                  {{83, 90}, {128, 128, 128}},
                  {{50, 96}, kBlack},
                  {{84, 94}, kBlack},
                  {{50, 60}, kRed},
                  {{50, 64}, kBlack},
                  {{70, 28}, kWhite},
                  {{70, 32}, kBlack}});
}

TEST_F(DrawingNodesTest, AStreakStartsWhereItIsPutAndFadesBehindItsNode) {
    MotionStreak& streak = make<MotionStreak>("white.png", StreakStyle{.width = 10}).to(scene());
    // The node goes from x = 30 to 90, 3 a step.
    for (int step = 0; step <= 20; ++step) {
        streak.p(30 + 3 * step, 50);
        director.step();
    }
    look();
    // (15, 25) lies halfway from the origin to the start, where a streak begun at the origin would
    // pass. x = 60 was left 10 steps ago and is down to two thirds of white, so a point fades in
    // about 30 steps, and the 32 below clear them all.
    expectPixels({{{15, 25}, kBlack}, {{60, 57}, kBlack}, {{60, 53}, {171, 171, 171}}});
    EXPECT_GT(colorAt({88, 50}).r, 240);

    for (int step = 0; step < 32; ++step) director.step();
    look();
    EXPECT_EQ(renderer->stats().quads, 0);
}

TEST_F(DrawingNodesTest, ALabelSetsOneLetterForEachCharacter) {
    studio.write("test/font.svg", R"(
        <svg data-picture="font/63.png" width="28" height="40"><path d="M4 0h20v40H4z" fill="#0f0"/></svg>
        <svg data-picture="font/97.png" width="48" height="40"><path d="M4 0h40v40H4z" fill="#f00"/></svg>)");
    studio.bake();
    // The second character takes two bytes in UTF-8 but must give one letter. It has no picture of
    // its own, so picture 63, the question mark, stands in.
    const Label& label = make<Label>("aé", 16).to(scene()).p(50, 50);
    look();
    // The pictures are shown at half size, and their margins of 4 on each side do not count: 40 /
    // 2 + 20 / 2 = 30. Centred on 50, the letters run from 35 to 55 and on to 65.
    EXPECT_EQ(label.contentSize(), Size(30, 20));
    expectPixels({{{33, 50}, kBlack}, {{37, 50}, kRed}, {{57, 50}, kGreen}, {{67, 50}, kBlack}});
}

} // namespace
