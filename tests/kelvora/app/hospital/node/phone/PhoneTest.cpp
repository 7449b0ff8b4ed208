/*
 * Checks when the phone rings, what its list shows and where the tiles lead. A new patient is due
 * every 180 seconds of game time, so the waits are chosen to end just before or just after that.
 * The first visit differs: a guide blocks everything else, and the cycle starts only when the
 * phone is tapped.
 */
#include "kelvora/app/hospital/node/phone/Phone.hpp"
#include "kelvora/app/hospital/node/phone/PhonePopup.hpp"
#include "kelvora/app/hospital/node/phone/UiItem.hpp"
#include "kelvora/com/HospitalDataConfig.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

using testing::ElementsAre;

struct PhoneTest : support::HospitalTest {
    Phone& phone() { return *game().find<Phone>(); }
    // There are seven treatments, and those that aren't idle have a patient waiting.
    static std::size_t waiting() { return 7 - SecondManage::get().getIdleSecondLayer().size(); }
    std::size_t heads() { return game().findPictures("role_head").size(); }

    void openList() {
        game().tap(phone());
        game().wait(0.6);
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(mainLayer()._phonePopup);
    }
};

TEST_F(PhoneTest, TheFirstVisitLeadsToThePhoneAndToNothingElse) {
    start().step();
    EXPECT_EQ(waiting(), 1);
    EXPECT_TRUE(phone().isRinging());
    EXPECT_EQ(ST::getString(kFirstGuideKey), "2");

    game().tap(phone());
    EXPECT_FALSE(mainLayer()._phonePopup) << "the mask has not closed in yet";
    const double x = LifeTool::rootNode().px();
    game().drag({600, 20}, {300, 20});
    // Longer than a full cycle, so a clock that was already running would have brought a second
    // patient.
    game().wait(200);
    EXPECT_EQ(LifeTool::rootNode().px(), x);
    EXPECT_EQ(waiting(), 1) << "the cycle begins with the tap";
    EXPECT_TRUE(game().findPicture("guidetool/hand"));

    openList();
    EXPECT_EQ(heads(), 1);
    EXPECT_FALSE(phone().isRinging());
    EXPECT_FALSE(game().findPicture("guidetool"));
    game().tap(*game().findPicture("button/close"));
    game().wait(0.5);
    game().drag({600, 20}, {300, 20});
    EXPECT_LT(LifeTool::rootNode().px(), x);
    game().wait(180);
    EXPECT_EQ(waiting(), 2);

    game().restart();
    game().wait(2);
    EXPECT_FALSE(game().findPicture("guidetool"));
    EXPECT_TRUE(game().findPicture("phone/4.png"));
}

TEST_F(PhoneTest, TheGuideLightsThePhoneWholeOnEveryShape) {
    for (const Size size : support::kShapes) {
        start({.size = size}).wait(1);
        const Rect light = game().findPicture("guidetool/rim")->worldBox();
        // A box united with one inside it stays the same. So the light must lie wholly on the
        // screen, and the phone wholly in the light.
        EXPECT_EQ(V.box().united(light), V.box());
        EXPECT_EQ(light.united(phone().worldBox()), light);
    }
}

TEST_F(PhoneTest, RingsForANewPatientAndThenReminds) {
    open(1);
    game().wait(179.5);
    EXPECT_FALSE(game().findPicture("phone/4.png"));
    game().wait(1);
    EXPECT_EQ(waiting(), 1);
    EXPECT_TRUE(phone().isRinging());
    EXPECT_TRUE(game().findPicture("phone/4.png"));
    game().wait(15);
    EXPECT_FALSE(phone().isRinging());
    // Five reminders, then one that falls together with the next patient.
    game().wait(166);
    // The first ring, five reminders and the ring for the second patient make seven. By now 361.5
    // seconds have passed, just over two cycles.
    EXPECT_EQ(timesHeard("sfx29801001"), 7);
    EXPECT_EQ(waiting(), 2);
}

TEST_F(PhoneTest, AnOpenListShowsTheNewPatientInsteadOfRinging) {
    open(1);
    openList();
    game().wait(181);
    EXPECT_EQ(heads(), 1);
    EXPECT_EQ(timesHeard("sfx29801001"), 0);
    game().back();
    game().wait(0.5);
    // Opening the list again must not add a second head for the same patient.
    openList();
    EXPECT_EQ(heads(), 1);
}

TEST_F(PhoneTest, NobodyCallsOnADesktop) {
    open(1, {.device = Device::Kind::Desktop});
    game().wait(181);
    EXPECT_EQ(waiting(), 0);
}

TEST_F(PhoneTest, TakesNoTapWhileAFingerIsOnTheWorld) {
    open(1);
    // This finger is never lifted, so the tap on the phone is a second touch.
    game().down({500, 10});
    game().tap(phone());
    EXPECT_FALSE(mainLayer()._phonePopup);
}

TEST_F(PhoneTest, EachTileLeadsToItsTreatmentAndOnlyTheFirstTapCounts) {
    for (std::size_t index = 0; index < 7; ++index) {
        open(3);
        openList();
        const auto tiles = game().findAll<UiItem>();
        const std::string name = SecondManage::getAllLayerName()[index];
        // The log is emptied so that only the taps below count. The second tile and the back key
        // both come after the choice is made and must change nothing.
        game().takeLog();
        game().tap(*tiles.at(index));
        game().tap(*tiles.at((index + 1) % 7));
        game().back();
        EXPECT_THAT(game().log().events, ElementsAre("recordrtvwkp003:" + name));
        game().wait(1);
        EXPECT_EQ(game().sceneName(), name);
    }
}

} // namespace
} // namespace kelvora::hospital
