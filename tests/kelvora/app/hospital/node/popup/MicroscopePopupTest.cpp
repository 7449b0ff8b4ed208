/*
 * Drags the specimen under the microscope, on every screen shape, and closes the view while a
 * finger is still down. The picture is made of quarters that must move together and stop at a
 * limit.
 */
#include "kelvora/app/hospital/node/popup/MicroscopePopup.hpp"
#include "kelvora/app/hospital/layer/ButtonLayer.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

struct MicroscopePopupTest : support::HospitalTest {
    Vec2 quarter(int number) { return game().findPicture("popup/1/" + std::to_string(number) + ".png")->point(); }
};

TEST_F(MicroscopePopupTest, TheSpecimenMovesWithinLimitsOnceItIsSharp) {
    for (const Size size : support::kShapes) {
        open(1, {.size = size});
        mainLayer().loadMicroscopePopup();
        const ScreenButton& back = *mainLayer().getButtonLayer()._backBtn;
        EXPECT_TRUE(back._isTouch);
        const Vec2 rest = quarter(1);
        const Vec2 lens = game().findPicture("popup/1/5.png")->worldpoint();
        // This drag comes before the picture is sharp, so nothing may move yet.
        game().drag(lens, lens + Vec2{30, 0}, 0.2);
        EXPECT_EQ(quarter(1), rest);

        game().wait(0.5);
        game().drag(lens, lens + Vec2{30, -20});
        EXPECT_LT((quarter(1) - rest - Vec2{30, -20}).length(), 0.01);
        // Three pushes of 300 go far past the limit. Quarters 1 and 3 must stop with their
        // half-unit offset intact, or a gap would open between them.
        for (int push = 0; push < 3; ++push) game().drag(lens, lens + Vec2{300, -200});
        EXPECT_EQ(quarter(1), (Vec2{1125, -70}));
        EXPECT_EQ(quarter(3), (Vec2{1125.5, -69.5}));

        // A finger may still be on the lens while it closes.
        game().down(lens);
        game().back();
        // The second call finds the view already closing, so the closing sound is heard only once.
        game().back();
        game().glide(lens + Vec2{50, 0}, 0.5);
        game().up();
        EXPECT_FALSE(game().find<MicroscopePopup>());
        EXPECT_EQ(timesHeard("sfx26100011"), 1);
        EXPECT_FALSE(mainLayer()._noTouch);
        EXPECT_FALSE(back._isTouch);
        EXPECT_FALSE(mainLayer()._popup);

        mainLayer().loadMicroscopePopup();
        EXPECT_TRUE(game().findPicture("popup/2_1.png"));
    }
}

} // namespace
} // namespace kelvora::hospital
