/*
 * Draws through the painter into a small window, reads the pixels back and compares them, along
 * with the renderer's counts of draw calls, quads and loaded pages. Many tests are about the page
 * cache: bakeSquares() makes pictures that lie on a page each, and drawSquares() draws a range of
 * them as one frame and checks every square. The cache lives on between the frames of a test, so
 * the order of those frames is part of what is tested. The others cover blending, tiles, clips,
 * shaders and the bars around a screen.
 */
#include "support/PixelTest.hpp"

namespace {

using namespace engine;
using namespace support;

constexpr Rect kAll{0, 0, 100, 100};

Affine at(double x, double y, double scale = 1) {
    return {scale, 0, 0, scale, x, y};
}

class PainterTest : public PixelTest {
protected:
    /// Squares "0.png", "1.png"... of as many shades of red as there are, each on a page of its own.
    void bakeSquares(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(i);
            // Squares 256 apart share a shade, which is why the check below takes i % 256.
            studio.write("atlas" + n + "/s.svg", "<rect data-picture='" + n + ".png' width='5' height='5' fill='rgb(" +
                                                     std::to_string(i % 256) + ",0,0)'/>");
        }
        studio.bake();
    }

    void drawSquares(int from, int to) {
        draw([&](Painter& painter) {
            for (int i = from; i < to; ++i) {
                // Twenty squares of 5 pixels fill a row of 100, so 300 of them take 15 rows and
                // still fit. The colour is read 2 pixels in, at a square's middle.
                const int column = i % 20;
                const int row = i / 20;
                painter.picture(studio[std::to_string(i) + ".png"], at(column * 5, row * 5), {});
            }
        });
        for (int i = from; i < to; ++i) ASSERT_EQ(colorAt({i % 20 * 5 + 2, i / 20 * 5 + 2}).r, i % 256) << i;
    }
};

TEST_F(PainterTest, BlendsTintsAndMirrorsInOneDrawCall) {
    draw([&](Painter& painter) {
        // Maps x to 100 - x, so the red quarter from the upper left is seen at the upper right.
        painter.picture(studio["quarters.png"], {-1, 0, 0, 1, 100, 0}, {});
        painter.picture(studio["white.png"], at(80, 80), {.color = kBlue, .alpha = 0.5});
        painter.picture(studio["white.png"], at(0, 80), {.color = kRed, .blend = Blend::Add});
        painter.fill({80, 0, 20, 20}, {}, {.color = kGreen, .alpha = 0.25});
        painter.picture(studio["white.png"], at(100, 0), {});
    });
    // The half-transparent white quarter gives 128 on black. Green at a quarter over blue gives
    // 0.25 x 255 = 64 and 0.75 x 255 = 191.
    expectPixels({{{75, 60}, kRed},
                  {{25, 25}, {128, 128, 128}},
                  {{90, 90}, {128, 0, 128}},
                  {{10, 90}, {255, 255, 0}},
                  {{90, 10}, {0, 64, 191}}});
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(renderer->stats().quads, 4) << "what is off the screen is culled";
}

TEST_F(PainterTest, APictureOfManyTilesHasNoSeamsAndLoadsOnlyWhatShows) {
    studio.write("test/wide.svg", "<rect data-picture='wide.png' width='3000' height='600' fill='#fff' opacity='.5'/>");
    studio.bake();
    // Both views cover the whole window with the same half-transparent white, so each pixel should
    // be near 127.5. Tiles that overlapped would show a lighter line, and a gap a darker one.
    for (const Affine& transform : {Affine{0.9, 0.3, -0.3, 0.9, -70.3, -340.7}, at(-20.1, -1.3, 0.17)}) {
        draw([&](Painter& painter) { painter.picture(studio["wide.png"], transform, {}); });
        const auto [darkest, lightest] = std::ranges::minmax(shot.rgb);
        EXPECT_GE(darkest, 126);
        EXPECT_LE(lightest, 129);
        EXPECT_GT(renderer->stats().pagesLoaded, 1);
        EXPECT_LE(renderer->stats().pagesLoaded, 9);
    }
}

TEST_F(PainterTest, MorePagesThanTheCacheHoldsStillDrawRightAndSettleIntoOneCall) {
    bakeSquares(200);
    drawSquares(0, 90);
    drawSquares(90, 180);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    // The repeated frames give the cache time to grow to all 200 pages, after which a frame loads
    // nothing.
    for (int frame = 0; frame < 5; ++frame) drawSquares(0, 200);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(renderer->stats().pagesLoaded, 0);
}

TEST_F(PainterTest, AFrameOfMorePagesThanTheMostLayersStillDrawsRight) {
    bakeSquares(300);
    // The cache grows frame by frame until it has the most layers, and from then on makes way within the frame.
    for (int frame = 0; frame < 4; ++frame) drawSquares(0, 300);
}

TEST_F(PainterTest, PagesThatKeepComingBackSoonAreGivenRoomInsteadOfLoadedEachTime) {
    // Like scrolling to and fro along a room of more pages than the cache holds, though each view fits.
    bakeSquares(120);
    for (int round = 0; round < 3; ++round) {
        // Neither view shares a page with the other, so a cache with room for just one of them
        // would load 60 pages at every turn.
        drawSquares(0, 60);
        drawSquares(60, 120);
    }
    drawSquares(0, 60);
    EXPECT_EQ(renderer->stats().pagesLoaded, 0);
    drawSquares(60, 120);
    EXPECT_EQ(renderer->stats().pagesLoaded, 0);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

TEST_F(PainterTest, ACacheDropSparesWhatIsOnScreen) {
    bakeSquares(5);
    drawSquares(0, 5);
    drawSquares(0, 2);
    PictureCatalog::get().dropCaches();
    // Pages 0 and 1 were in the last frame and stay, so 2, 3 and 4 are loaded again.
    drawSquares(0, 5);
    EXPECT_EQ(renderer->stats().pagesLoaded, 3);
}

TEST_F(PainterTest, ClipsNestInvertAndRespectTheirThreshold) {
    draw([&](Painter& painter) {
        const auto quarters = [&] { painter.picture(studio["quarters.png"], {}, {}); };
        const auto disc = [&] { painter.picture(studio["disc.png"], at(30, 30), {}); };
        // Returns a function that fills, because clip() takes both its stencil and its content as
        // functions. To fill at once it is called on the spot.
        const auto fill = [&](Rect box, Color color) { return [=, &painter] { painter.fill(box, {}, {color}); }; };
        painter.clip({.alphaThreshold = 0.6}, quarters, [&] {
            painter.clip({.inverted = true}, disc, [&] {
                fill(kAll, kRed)();
                // More clips than the stencil has bits.
                for (int i = 0; i < 20; ++i) painter.clip({}, fill({i * 5, 40, 3, 20}, kWhite), fill(kAll, kGreen));
            });
            fill({0, 0, 100, 5}, kBlue)();
        });
        // A stencil that lies off the screen is empty: its clip shows nothing, and the inverted
        // one shows everything. Skipping such a stencil must not skip the clip.
        painter.clip({}, fill({200, 0, 9, 9}, kWhite), fill(kAll, kWhite));
        painter.clip({.inverted = true}, fill({200, 0, 9, 9}, kWhite), fill({90, 10, 10, 10}, kWhite));
    });
    // The half-transparent quarter at the lower right fails the threshold of 0.6, so (75, 25),
    // (96, 45) and (75, 2) stay black. (31, 69) is a corner of the disc's picture outside the
    // disc. The strips are 3 wide and 5 apart, so 96 is in the last and 99 beside it.
    expectPixels({{{10, 90}, kRed},
                  {{31, 69}, kRed},
                  {{75, 25}, kBlack},
                  {{46, 55}, kBlack},
                  {{1, 55}, kGreen},
                  {{96, 55}, kGreen},
                  {{99, 55}, kRed},
                  {{96, 45}, kBlack},
                  {{25, 2}, kBlue},
                  {{75, 2}, kBlack},
                  {{95, 15}, kWhite}});
}

TEST_F(PainterTest, ShadersCutRippleAndShine) {
    const auto drawQuarters = [&](const Paint& paint) {
        draw([&](Painter& painter) { painter.picture(studio["quarters.png"], {}, paint); });
    };
    drawQuarters({.shader = Shader::CircularCut, .shaderParameter = 0.5});
    // The circle's radius is half the picture, 50: the first point is about 48 from the centre,
    // the second about 52.
    expectPixels({{{16, 84}, kRed}, {{13, 87}, kBlack}});

    Paint wave{.shader = Shader::Wave, .shaderParameter = 1, .ripple = {.height = 0.1, .halfWaves = 2}};
    drawQuarters(wave);
    // A height of 0.1 is 10 pixels, and two half waves push the left half up and the right half
    // down: the edge between the quarters moves from 50 to about 60 and 40.
    expectPixels({{{25, 99}, kRed}, {{25, 58}, kBlue}, {{25, 1}, kBlue}, {{75, 92}, kBlack}, {{75, 42}, kGreen}});

    wave.color = kGreen;
    wave.ripple = {.height = 0, .alphaCut = 0.6, .colouring = Ripple::Colouring::Flat};
    drawQuarters(wave);
    // Flat colouring paints the red quarter in the paint's own green, and the cut at 0.6 drops the
    // half-transparent one.
    expectPixels({{{25, 75}, kGreen}, {{75, 25}, kBlack}});

    // The bands are measured in pixels of the height that the light is given.
    Paint flow{.color = {100, 100, 100}, .shader = Shader::FlowLight, .flowLight = {.screen = kWindow}};
    drawQuarters(flow);
    expectPixels({{{20, 20}, {0, 0, 200}}, {{20, 32}, {0, 0, 100}}, {{20, 40}, {0, 0, 200}}});
    flow.flowLight.screen = {400, 100};
    drawQuarters(flow);
    expectPixels({{{20, 20}, {0, 0, 200}}, {{20, 30}, {0, 0, 200}}, {{20, 40}, {0, 0, 100}}});
}

TEST_F(PainterTest, AScreenOfAnotherShapeGetsBars) {
    // A 200 x 100 screen fits at half size, 100 x 50, which leaves bars of 25 above and below. The
    // fill reaches beyond the screen on purpose, to show that it does not spill into them.
    renderer->draw({200, 100}, kWindow, 0, [](Painter& painter) { painter.fill({-50, -50, 400, 400}, {}, {}); });
    shot = renderer->readBack();
    expectPixels({{{50, 24}, kBlack}, {{0, 26}, kWhite}, {{99, 74}, kWhite}, {{50, 76}, kBlack}});
}

} // namespace
