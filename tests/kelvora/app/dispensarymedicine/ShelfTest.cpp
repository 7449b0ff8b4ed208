/*
 * Plays the medicine shelf through simulated touches and checks its paging, its guiding pulse, the
 * wobble after a page turn, drops on the basket and the handover to the counter. The table test
 * reads Config alone; the others share a fixture that enters the scene with medicines 1, 7 and 6
 * listed and keeps hold of its MainLayer. Page turns and drops take time, so a test waits for
 * isFree before it relies on a settled shelf. fetch does that waiting itself, while swipe returns
 * as soon as the finger is up.
 */
#include "duredirodoz/Sound.hpp"
#include "kelvora/app/dispensary/layer/MainLayer.hpp"
#include "kelvora/app/dispensarymedicine/Config.hpp"
#include "kelvora/app/dispensarymedicine/node/Basket.hpp"
#include "kelvora/com/tools/Squashes.hpp"
#include "players/DispensaryPlayer.hpp"
#include "support/GameTest.hpp"

namespace kelvora::dispensarymedicine {
namespace {

using players::dispensary::dropOnBasket;
using players::dispensary::findOnShelf;
using testing::ElementsAre;
using testing::IsEmpty;

// A touch that begins here turns the page instead of taking a medicine, so every swipe starts from
// this point.
constexpr Vec2 kFloor{250, 30};

struct MedicineShelfTest : support::GameTest {
    void SetUp() override {
        start({.firstScene = ""});
        game().enter("dispensarymedicine", SecondSceneParams{.floorIndex = 4, .medicineList = MedicineList{1, 7, 6}});
        layer = game().find<MainLayer>();
        game().wait(5.1);
    }

    // A negative distance drags to the left, towards the second screen.
    void swipe(double distance) { game().drag(kFloor, kFloor + Vec2{distance, 0}, 0.2); }
    void awaitFree() {
        game().waitUntil([&] { return layer->isFree(); });
    }
    // The lookup is dereferenced unchecked, so a medicine with this id must still be on the shelf.
    void fetch(int id) {
        awaitFree();
        dropOnBasket(game(), *findOnShelf(game(), id));
    }

    // Gives one id for each matching node, so several copies of a medicine show up as repeated
    // ids.
    std::vector<int> idsWhere(const std::function<bool(Medicine&)>& holds) {
        std::vector<int> ids;
        for (Medicine* medicine : game().findAll<Medicine>()) {
            if (holds(*medicine)) ids.push_back(medicine->_id);
        }
        return ids;
    }
    std::vector<int> pulsing() { return idsWhere(DispensaryTools::isGuided); }
    // Compares with exactly zero, so a medicine caught upright in mid-wobble is left out.
    std::vector<int> skewed() {
        return idsWhere([](Medicine& medicine) { return medicine.skew() != Vec2{}; });
    }

    // Belongs to the scene entered last; a test that enters the scene again has to look it up
    // anew.
    Ref<MainLayer> layer;
};

TEST(MedicineTables, TheShelfListsRunInStepAndEachScreenHasItsOwnMedicines) {
    std::size_t copies = 0;
    std::size_t onFirstScreen = 0;
    for (std::size_t group = 0; group < Config::medicineNames.size(); ++group) {
        const auto& ids = Config::medicineNames[group];
        ASSERT_EQ(Config::medicinePos[group].size(), ids.size()) << "group " << group + 1;
        ASSERT_EQ(Config::medicineZIndex[group].size(), ids.size()) << "group " << group + 1;
        // Every id in a group must equal the first, which also means that no group may be empty.
        EXPECT_EQ(std::ranges::count(ids, ids.front()), std::ssize(ids)) << "one medicine a group";
        copies += ids.size();
        // Groups are numbered from 1 and the arrays from 0, hence the added one. With 24 of the 35
        // copies on the first screen, 11 are left for the second.
        if (Config::screenOfGroup(static_cast<int>(group) + 1) == 1) onFirstScreen += ids.size();
    }
    EXPECT_EQ(copies, 35u);
    EXPECT_EQ(onFirstScreen, 24u);
    EXPECT_THAT(Config::screenMedicines(1), ElementsAre(1, 7, 9, 2, 3, 4));
    EXPECT_THAT(Config::screenMedicines(2), ElementsAre(6, 8, 5));
}

TEST_F(MedicineShelfTest, ASwipeOfMoreThanEightyPagesAndTheGuideFollows) {
    // The rows run on from one another. 200 pushes against the first page's end, -80 is just too
    // short, -81 turns to screen 2, -200 pushes against that end, 80 is too short again and 81
    // turns back.
    const struct {
        double distance;
        int screen;
    } swipes[] = {{200, 1}, {-80, 1}, {-81, 2}, {-200, 2}, {80, 2}, {81, 1}};
    for (const auto [distance, screen] : swipes) {
        SCOPED_TRACE(distance);
        swipe(distance);
        awaitFree();
        EXPECT_EQ(layer->_emptyBg->px(), screen == 1 ? 0 : -1150);
        const auto guided = pulsing();
        ASSERT_EQ(guided.size(), 1u);
        // Of the listed medicines only 6 stands on screen 2, so it must be the guided one there
        // and must not be on screen 1.
        EXPECT_EQ(guided[0] == 6, screen == 2);
    }
}

TEST_F(MedicineShelfTest, NothingPulsesOrPointsWhileAllThatIsWantedStandsOnTheOtherScreen) {
    // These three are exactly the second screen's medicines, so the first screen has nothing to
    // guide to.
    game().enter("dispensarymedicine", SecondSceneParams{.medicineList = MedicineList{6, 8, 5}});
    layer = game().find<MainLayer>();
    awaitFree();
    game().wait(8);
    EXPECT_THAT(pulsing(), IsEmpty());
    EXPECT_FALSE(game().findPicture("common/dragguide/"));
    swipe(-100);
    awaitFree();
    EXPECT_EQ(pulsing().size(), 1u);
}

TEST_F(MedicineShelfTest, APageChangeWithoutADirectionDoesNotWobble) {
    // Pushing against the end first leaves the strip far along when the finger is back where it began.
    game().stroke({kFloor, kFloor + Vec2{650, 0}, kFloor}, 0.5);
    // Watches the whole 1.5 seconds, since a single reading could fall before a wobble or on its
    // upright moment.
    EXPECT_FALSE(game().waitUpTo(1.5, [&] { return !skewed().empty(); }));
    EXPECT_EQ(layer->curScreen(), 2);
}

TEST_F(MedicineShelfTest, AMedicineTakenDuringItsWobbleStandsStraight) {
    swipe(-100);
    awaitFree();
    Medicine& iodine = *findOnShelf(game(), 6);
    // Without a lean to begin with, the check after the touch would prove nothing.
    ASSERT_NE(iodine.skew(), Vec2{});
    game().down(game().centreOf(iodine));
    EXPECT_EQ(iodine.skew(), Vec2{});
}

TEST_F(MedicineShelfTest, AWrongMedicineIsShakenOffAndFindsItsPlaceAfterAPageTurn) {
    // Medicine 4 stands on the first screen but is not on the list.
    Medicine& pills = *findOnShelf(game(), 4);
    const Vec2 home = pills.point();
    dropOnBasket(game(), pills);
    game().wait(0.1);
    EXPECT_NEAR(pills.rotate(), 5, 2);
    // Deliberately not preceded by awaitFree, so that the swipe comes while the medicine is still
    // being shaken off.
    swipe(-100);
    game().wait(2);
    EXPECT_EQ(pills.parent(), layer->_emptyBg.get());
    // The point is relative to the strip, so it equals the old one wherever the strip has moved.
    EXPECT_EQ(pills.point(), home);
    EXPECT_THAT(layer->_basketMedicine, IsEmpty());
    EXPECT_THAT(skewed(), IsEmpty());
}

TEST_F(MedicineShelfTest, ASecondFingerNeitherTakesDuringASwipeNorSwipesDuringAHold) {
    const Vec2 syrup = game().centreOf(*findOnShelf(game(), 1));
    game().down(kFloor);
    game().down(syrup, 1);
    EXPECT_FALSE(layer->_curMedicine);
    game().up(1);
    game().up();
    awaitFree();

    game().down(syrup);
    swipe(-200);
    game().tap(*findOnShelf(game(), 7));
    EXPECT_EQ(layer->_emptyBg->px(), 0);
    EXPECT_EQ(layer->_curMedicine->_id, 1);
    game().up();
    EXPECT_TRUE(layer->isFree());
}

TEST_F(MedicineShelfTest, AListedMedicineThatIsOnlyReleasedOverTheBasketGoesIn) {
    game().down(game().centreOf(*findOnShelf(game(), 1)));
    game().glide({555, 250}, 0.2);
    // The basket is moved once the finger has come to rest, so the release alone has to decide
    // that the medicine goes in.
    layer->_basket->py(150);
    game().up();
    EXPECT_THAT(layer->_basketMedicine, ElementsAre(1));
}

TEST_F(MedicineShelfTest, TheThirdFindLocksTheShelfAndTheCounterGetsTheBasketsOrder) {
    const Sound music = sound::playMusicBackground01003();
    fetch(7);
    // Fetching 7 a second time adds neither a tick nor an entry: the end shows three ticks and the
    // order 7, 6, 1.
    fetch(7);
    game().wait(1.2);
    swipe(-100);
    fetch(6);
    awaitFree();
    swipe(100);
    fetch(1);

    // Asks for a page turn directly, without a touch, to show that the shelf stays locked after
    // the last find.
    layer->autoMove(1);
    EXPECT_FALSE(game().waitUpTo(1.5, [&] { return layer->isFree(); }));
    EXPECT_EQ(game().findPictures("common/tick").size(), 3u);

    const auto& counter = game().await<dispensary::MainLayer>();
    EXPECT_TRUE(counter._isBag);
    EXPECT_THAT(counter._medicineList, ElementsAre(7, 6, 1));
    EXPECT_EQ(counter.getScene()->_floorIndex, 4);
    EXPECT_TRUE(music.playing());
}

TEST_F(MedicineShelfTest, TheBackKeyLeavesFromTheShelf) {
    game().back();
    EXPECT_TRUE(game().waitUpTo(3, [&] { return game().sceneName() == "hospital"; }));
}

} // namespace
} // namespace kelvora::dispensarymedicine
