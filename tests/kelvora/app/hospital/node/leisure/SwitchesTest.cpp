/*
 * Checks lamps, a camera, a television and a loudspeaker that are switched by taps. Some states
 * must survive a ride or restart and others must fall back, so each test sets a state, leaves or
 * reloads, and looks the prop up again. Quick repeated taps check that a movement under way isn't
 * started twice.
 */
#include "kelvora/app/hospital/node/leisure/S_camera.hpp"
#include "kelvora/app/hospital/node/leisure/S_cameraScreen.hpp"
#include "kelvora/app/hospital/node/leisure/S_dining_lamp.hpp"
#include "kelvora/app/hospital/node/leisure/S_kitchen_lamp.hpp"
#include "kelvora/app/hospital/node/leisure/S_lamp_cloud.hpp"
#include "kelvora/app/hospital/node/leisure/S_sound.hpp"
#include "kelvora/app/hospital/node/leisure/S_tv1.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

struct SwitchesTest : support::HospitalTest {};

TEST_F(SwitchesTest, TheCanteensLampsStayAsTheyWereSwitched) {
    open(5);
    tapOn(prop<S_dining_lamp>(), Vec2{-10, 30}); // The shade's rim, outside the box.
    tapOn(prop<S_kitchen_lamp>());
    restart();
    game().wait(0.2);
    EXPECT_FALSE(prop<S_dining_lamp>().isLit());
    EXPECT_EQ(game().findPicture("dining_lamp/1"), nullptr);
    EXPECT_EQ(game().findPicture("kitchen_lamp/3"), nullptr);

    auto& lamp = prop<S_dining_lamp>();
    // The lamp was off, so an odd number of taps leaves it lit even if all of them count. Tapping
    // while it still moves must not shift the point it returns to.
    for (int tap = 0; tap < 3; ++tap) tapOn(lamp, Vec2{25, 40});
    tapOn(prop<S_kitchen_lamp>());
    game().wait(0.5);
    EXPECT_EQ(lamp.point(), lamp._position);
    EXPECT_NE(game().findPicture("dining_lamp/1"), nullptr);
    ASSERT_NE(game().findPicture("kitchen_lamp/3"), nullptr);
    EXPECT_NEAR(game().findPicture("kitchen_lamp/3")->scale(), 0.96, 0.01);
}

TEST_F(SwitchesTest, ACloudIgnoresADoubleTapAndKeepsItsState) {
    open(2);
    // The starting state is read and not assumed.
    const bool was = prop<S_lamp_cloud>().isBright();
    // The second tap comes at once and is ignored; if it counted, the cloud would be back in its
    // first state.
    for (int tap = 0; tap < 2; ++tap) tapOn(prop<S_lamp_cloud>());
    rideAwayAndBack();
    EXPECT_NE(prop<S_lamp_cloud>().isBright(), was);
    tapOn(prop<S_lamp_cloud>());
    restart();
    EXPECT_EQ(prop<S_lamp_cloud>().isBright(), was);
}

TEST_F(SwitchesTest, TheCameraSweepsOnceAndPansItsScreen) {
    open(2);
    auto& camera = prop<S_camera>();
    const Node& shot = prop<S_cameraScreen>().shot();
    for (int sweep = 1; sweep <= 2; ++sweep) {
        const double before = shot.px();
        tapOn(camera, Vec2{-30, 35}); // The lens, which only the tap area covers.
        game().wait(1);
        // This tap falls into the running sweep, so the sound count must still equal the number of
        // sweeps.
        tapOn(camera);
        game().wait(1.1);
        EXPECT_EQ(camera._status, S_camera::Still);
        EXPECT_EQ(timesHeard("sfx26115034"), sweep);
        // Each sweep moves the picture more than 100 further left.
        EXPECT_LT(shot.px(), before - 100);
    }
}

TEST_F(SwitchesTest, TheTelevisionComesBackDarkAndSilent) {
    open(4);
    for (int tap = 0; tap < 2; ++tap) tapOn(prop<S_tv1>());
    game().takeLog();
    restart();
    game().wait(0.5);
    // Part of a path is enough to find a picture, so this excludes all frames. The later searches
    // spell out .png, as 1_1 alone would also match 1_13.
    EXPECT_EQ(game().findPicture("static/tv/act/"), nullptr);
    EXPECT_EQ(timesHeard("sfx26101033"), 0);

    tapOn(prop<S_tv1>());
    EXPECT_NE(game().findPicture("static/tv/act/1_1.png"), nullptr);
    game().wait(1.2);
    EXPECT_NE(game().findPicture("static/tv/act/1_13.png"), nullptr);
}

TEST_F(SwitchesTest, TheLoudspeakerSilencesTheMusicOfItsOwnFloorOnly) {
    open(4);
    auto& speaker = prop<S_sound>();
    // Three taps switch the music off, on and off, so the floor is left silenced.
    for (const double volume : {0, 1, 0}) {
        tapOn(speaker);
        game().wait(0.6);
        EXPECT_NEAR(mainLayer()._bgm.volume(), volume, 1e-6);
    }
    EXPECT_EQ(speaker.childrenOf<ParticleSystem>().size(), 3u);

    rideTo(3);
    game().wait(2);
    EXPECT_NEAR(mainLayer()._bgm.volume(), 1, 1e-6);
    rideTo(4);
    // The speaker was left off but is on again after the return, so this state is not kept.
    EXPECT_EQ(prop<S_sound>()._status, S_sound::On);
}

} // namespace
} // namespace kelvora::hospital
