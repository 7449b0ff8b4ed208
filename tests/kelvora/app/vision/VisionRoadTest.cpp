/*
 * Plays the road from the hospital phone into the vision scene and back, once solving the game and
 * once leaving by the back key. The fixture first looks for a start whose patient needs this
 * treatment, then reaches the scene by tapping through the phone. The tests note the patient's
 * name before the visit, because a finished treatment removes the demand it is read from.
 * Afterwards they compare the patient, the event log and the stored badges.
 */
#include "host/life/LifeTool.hpp"
#include "host/roles/Role.hpp"
#include "kelvora/app/hospital/node/phone/Phone.hpp"
#include "kelvora/app/hospital/node/phone/UiItem.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "players/Player.hpp"
#include "support/GameTest.hpp"

namespace kelvora::vision {
namespace {

using namespace host;
using support::Session;

/// The whole road, by touches alone, from a fresh start.
class VisionRoadTest : public support::GameTest {
protected:
    static std::optional<std::string> waiting() { return SecondManage::get().getRoleNameBySecondName("vision"); }
    static double storedBadges() { return ST::getNumber("BADGE_AMOUNT").value(); }

    /// The first patient's treatment is drawn by lot: tries seeds until it is the vision test.
    Session& startWithAVisionPatient(Size shape) {
        // Every try is a complete new start with its own seed, so the search ends at the same seed
        // on each run. After 99 seeds without a vision patient it throws, and no test goes on
        // without one.
        for (unsigned seed = 1; seed < 100; ++seed) {
            start({.seed = seed, .size = shape}).wait(3);
            if (waiting()) return game();
        }
        throw std::runtime_error("nobody ever asks for the vision test");
    }

    void answerThePhone() {
        game().tap(*game().find<hospital::Phone>());
        game().wait(1.5);
        const auto tiles = game().findAll<hospital::UiItem>();
        const auto tile = std::ranges::find(tiles, "vision", &hospital::UiItem::_itemName);
        // Guards the dereference of the tile below. A fatal assertion returns from the method it
        // stands in, which is why this one is void.
        ASSERT_NE(tile, tiles.end());
        game().tap(**tile);
        game().waitUntil([this] { return game().sceneName() == "vision"; }, 3);
    }

    static Role* standing(const std::string& name) {
        return dynamic_cast<Role*>(LifeTool::nodeOf(*SecondManage::get().getRoleByName(name)));
    }
};

TEST_F(VisionRoadTest, FromThePhoneToTheBadgeAndALaughingPatientInSight) {
    for (const Size shape : support::kShapes) {
        SCOPED_TRACE(shape.w);
        Session& game = startWithAVisionPatient(shape);
        const std::string name = *waiting();
        answerThePhone();
        players::solve(game);
        game.wait(1);

        const Role* patient = standing(name);
        ASSERT_TRUE(patient);
        EXPECT_EQ(patient->figure().face(), Face::Laugh);
        EXPECT_TRUE(V.box().contains(game.centreOf(*patient)));
        EXPECT_TRUE(game.findPicture("common/ui/2.png"));
        // The list is exact: an additional, missing or swapped event fails, for each screen shape
        // anew.
        EXPECT_THAT(game.log().events,
                    testing::ElementsAre("recordrtvwkp002", "recordrtvwkp003:vision", "recordSecondTimeStart:vision",
                                         "recordSecondTimeEnd", "recordrtvwkp005:vision"));

        // A badge is stored only when it lands, nearly two seconds after it is awarded, so the
        // restart must not come sooner. After it, a demand that had been removed in memory alone
        // would be back.
        game.wait(2);
        game.restart();
        EXPECT_EQ(storedBadges(), 1);
        EXPECT_FALSE(waiting());
    }
}

TEST_F(VisionRoadTest, TheBackKeyGivesNoBadgeAndThePatientWaitsOnAtTheEyeClinic) {
    Session& game = startWithAVisionPatient(support::kShapes[0]);
    const std::string name = *waiting();
    answerThePhone();
    game.wait(2);
    game.back();
    game.wait(4);

    EXPECT_EQ(storedBadges(), 0);
    EXPECT_EQ(waiting(), name);
    EXPECT_EQ(LifeTool::mainLayer()._nowIndex, 2);
    ASSERT_TRUE(standing(name));
    EXPECT_EQ(standing(name)->point(), Vec2(2000, 70));
}

} // namespace
} // namespace kelvora::vision
