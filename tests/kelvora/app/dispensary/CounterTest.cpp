/*
 * Plays the dispensary counter: the patient's card goes into the reader, and at stage 3 three
 * medicines are thrown into the bag, the bag is tied and the card is pulled out again. Tests enter
 * either at the start or directly at the bagging, then use raw drags or let the scripted player
 * take turns. The layer's lock and the movable flags of card and bag decide what a finger can do,
 * so tests wait for these before they touch anything.
 */
#include "duredirodoz/V.hpp"
#include "host/roles/Role.hpp"
#include "kelvora/app/dispensary/node/Bag.hpp"
#include "kelvora/app/dispensary/node/Basket.hpp"
#include "kelvora/app/dispensary/node/Card.hpp"
#include "kelvora/app/dispensary/node/CardReader.hpp"
#include "kelvora/app/dispensary/node/Medicine.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "kelvora/com/tools/Squashes.hpp"
#include "players/DispensaryPlayer.hpp"
#include "players/MiniGameCheck.hpp"
#include "players/Player.hpp"

#include <set>

namespace kelvora::dispensary {
namespace {

using players::MiniGameCheck;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;

INSTANTIATE_TEST_SUITE_P(Dispensary, MiniGameCheck, testing::Values("dispensary"));

struct DispensaryCounterTest : support::GameTest {
    MainLayer& enter(const SecondSceneParams& params = {}, support::Session::Options options = {}) {
        options.firstScene = "";
        start(options).enter("dispensary", params);
        return *game().find<MainLayer>();
    }

    // Starts with a fixed list of three medicines and returns only when the layer has dropped its
    // lock, so callers can drag at once.
    MainLayer& enterBagging(support::Session::Options options = {}) {
        MainLayer& layer = enter({.stageIndex = 3, .medicineList = MedicineList{4, 8, 1}}, std::move(options));
        game().waitUntil([&] { return !layer._lock; });
        return layer;
    }

    void playUntil(const std::function<bool()>& done) {
        // The player acts inside the wait's own condition: done is asked first, so no turn is
        // taken once it holds, and asked again afterwards to catch what the turn achieved.
        game().waitUntil([&] {
            if (!done()) players::dispensary::counterTurn(game());
            return done();
        });
    }

    // Expects the stored result to be a medicine list; std::get throws if it holds another type.
    static MedicineList result() {
        return std::get<MedicineList>(SecondManage::get().getSecondLayerInfoByName("dispensary"));
    }
};

TEST_F(DispensaryCounterTest, EveryListNeedsBothScreensOfTheShelf) {
    start({.firstScene = ""});
    std::set<int> seen;
    // All visits share one game, so the draws run on instead of repeating the first.
    for (int visit = 0; visit < 40; ++visit) {
        game().enter("dispensary");
        const MedicineList list = result();
        // The first medicine comes from one group of six, the last from the other three, and the
        // middle one may be any: {7, 2, 5} passes, {7, 5, 2} does not. Exactly three entries are
        // needed.
        ASSERT_THAT(list, ElementsAre(AnyOf(1, 7, 9, 2, 3, 4), testing::_, AnyOf(6, 8, 5)));
        EXPECT_EQ(std::set(list.begin(), list.end()).size(), 3u);
        seen.insert(list.begin(), list.end());
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(DispensaryCounterTest, TheResultAndTheTimeRecordOutlastBothCrossings) {
    // Copied before solving, since the layer need not outlive the scene changes.
    const MedicineList drawn = enter()._medicineList;
    players::solve(game());
    EXPECT_EQ(result(), drawn);
    EXPECT_EQ(std::ranges::count(game().log().events, "recordSecondTimeStart:dispensary"), 1);
}

TEST_F(DispensaryCounterTest, ADroppedCardGoesBackAndCanBeCaughtOnTheWay) {
    Card& card = *enter()._card;
    game().waitUntil([&] { return card._canMove; });

    // Catches the card once soon after it is let go and once later on its way back.
    for (const double pause : {0.1, 0.4}) {
        game().drag(card.point(), {300, 350}, 0.2);
        EXPECT_FALSE(game().findPicture("props/line"));
        game().wait(pause);
        game().down(card.point());
        game().glide({500, 400}, 0.5);
        // The card centres itself on the finger, so its own x is half its width to the left,
        // wherever it was gripped.
        EXPECT_NEAR(card.px(), 500 - card.cw() / 2, 0.01);
        EXPECT_TRUE(game().findPicture("props/line"));
        game().up();
        game().wait(1);
        EXPECT_NEAR(card.px(), 720.6, 0.01);
        EXPECT_EQ(card.scale(), 1);
    }
}

TEST_F(DispensaryCounterTest, TheCardIsReadWithoutWaitingForTheRelease) {
    MainLayer& layer = enter();
    game().waitUntil([&] { return layer._card->_canMove; });
    game().down(layer._card->point());
    game().move({746, 100});
    // From here 0.8 + 3.4 + 0.6 = 4.8 s may pass, with the finger down all the while; it is lifted
    // only in the next scene.
    const double inserted = game().time();
    game().waitUntil([&] { return game().sceneName() == "dispensarymedicine"; });
    // Into the slot, the computer's sequence, and the white fade.
    EXPECT_NEAR(game().time() - inserted, 0.8 + 3.4 + 0.6, 0.1);
    game().up();
}

TEST_F(DispensaryCounterTest, MedicinesLieInTheBagInTheOrderOfTheirThrows) {
    MainLayer& layer = enterBagging();
    // A copy, so the indices keep their meaning whatever the basket does with its own list.
    const auto medicines = layer._basket->_medicineT;

    game().drag(game().centreOf(*medicines[2]), {700, 450});
    game().wait(1);
    EXPECT_EQ(medicines[2]->point(), Vec2(205.4, 81.7));
    EXPECT_EQ(layer._counts2, 0);

    // Places depend on the order of the throws, not on the medicine: the first lands in the middle
    // at 160, the second on the left at 85, the third on the right at 235.
    for (const int index : {2, 0, 1}) game().drag(game().centreOf(*medicines[index]), {250, 250}, 0.1);
    EXPECT_FALSE(layer._bag->_canMove) << "the last one is still in the air";
    game().wait(1);
    EXPECT_EQ(medicines[2]->point(), Vec2(160, 20));
    EXPECT_EQ(medicines[0]->point(), Vec2(85, 20));
    EXPECT_EQ(medicines[1]->point(), Vec2(235, 20));
    EXPECT_EQ(game().findPictures("common/tick").size(), 3u);
    EXPECT_EQ(game().findPictures("props/arrow").size(), 2u) << "one holder with its arrow";
}

TEST_F(DispensaryCounterTest, OneMedicinePulsesAfterTwoHaveComeBack) {
    // Several seeds are tried, and each time two returned medicines must lead to one pulse, not
    // two.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const auto medicines = enterBagging({.seed = seed})._basket->_medicineT;
        for (const int index : {0, 2}) game().drag(game().centreOf(*medicines[index]), {700, 450}, 0.1);
        game().wait(1.5);
        EXPECT_EQ(std::ranges::count_if(medicines, [](auto& medicine) { return DispensaryTools::isGuided(*medicine); }),
                  1);
        for (const auto& medicine : medicines) EXPECT_DOUBLE_EQ(medicine->scale(), 1.1);
    }
}

TEST_F(DispensaryCounterTest, OnlyASidewaysSwipeTiesTheBagAndOnlyAQuickStepUpPullsTheCard) {
    MainLayer& layer = enterBagging();
    playUntil([&] { return layer._counts2 == 3; });
    game().wait(1);

    // This drag goes 25 sideways but 340 up and must not tie the bag; the next goes only 30
    // sideways, and slowly, and must.
    game().drag({230, 60}, {255, 400});
    EXPECT_TRUE(layer._bag->_canMove);
    game().drag({230, 60}, {200, 60}, 2);
    EXPECT_FALSE(layer._bag->_canMove);

    game().waitUntil([&] { return layer._card->_canMove; });
    // However far a slow drag goes, no step of it rises by more than 10.
    game().stroke({{720, 180}, {720, 400}, {720, 600}}, 2);
    game().wait(0.1);
    EXPECT_TRUE(layer._card->_canMove);
    EXPECT_EQ(game().findPictures("common/dragguide/").size(), 1u);
    game().down({720, 180});
    // A single step of 11, just over the 10 that the slow drag stays within, pulls the card out.
    game().move({720, 191});
    game().wait(1);
    EXPECT_FALSE(game().findPicture("common/dragguide/"));
    EXPECT_THAT(game().log().sounds, Contains("sfx26152126")) << "fireworks";
}

TEST_F(DispensaryCounterTest, TheBagIsSweptOnItsOwnBoxAndTheCardIsFlickedNotDraggedAlongTheGuide) {
    for (const Size shape : support::kShapes) {
        MainLayer& layer = enterBagging({.size = shape});
        playUntil([&] { return layer._counts2 == 3; });
        game().wait(1.5);
        const Rect bag = support::Session::boxOf(*layer._bag);
        // Three units above the bag's top is a miss, five below it is a hit, so the touch area
        // ends at the box itself.
        game().drag({bag.x + 20, bag.top() + 3}, {bag.right(), bag.top() + 3}, 1);
        EXPECT_TRUE(layer._bag->_canMove) << "above the bag";
        game().drag({bag.x + 20, bag.top() - 5}, {bag.right(), bag.top() - 5}, 1);
        EXPECT_FALSE(layer._bag->_canMove);

        game().waitUntil([&] { return layer._card->_canMove; }, 5);
        const Vec2 slot{729 + X_OFFSET, 164};
        // Rises 136 in a second and leaves the card in; the flick below rises 60 in 0.05 s, nearly
        // nine times as fast.
        game().drag(slot, {725 + X_OFFSET, 300}, 1);
        EXPECT_TRUE(layer._card->_canMove);
        game().drag(slot, slot + Vec2{0, 60}, 0.05);
        EXPECT_FALSE(layer._card->_canMove);
    }
}

TEST_F(DispensaryCounterTest, TheCloseUpShowsNothingBeyondBackdropAndDesk) {
    for (const Size shape : support::kShapes) {
        enterBagging({.size = shape});
        const Rect wall = game().findPicture("card/bg/bg")->worldBox();
        const Rect desk = game().findPicture("card/bg/desk")->worldBox();
        // The wall's lower edge is not asked for, as it is the desk that has to reach the bottom
        // of the screen.
        EXPECT_LE(std::max({wall.x, desk.x, desk.y}), 0);
        EXPECT_GE(std::min(wall.right(), desk.right()), V.w);
        EXPECT_GE(wall.top(), V.h);
    }
}

TEST_F(DispensaryCounterTest, AnEmptyRecordIsTheDefaultPatientAndTheOpenCurtainStillCloses) {
    // Passed by pointer, so it is kept in the test for as long as the layer is in use.
    LayoutEntry nobody;
    MainLayer& layer = enter({.roleInfo = &nobody, .stageIndex = 3, .medicineList = MedicineList{1, 2, 3}});
    EXPECT_EQ(game().find<Role>()->_name, "9");
    EXPECT_TRUE(layer.getScene()->getButtonLayer().isCurtainOpen());
    game().back();
    EXPECT_TRUE(game().waitUpTo(3, [&] { return game().sceneName() == "hospital"; }));
}

} // namespace
} // namespace kelvora::dispensary
