/*
 * Plays the treatment of a scalded hand, from cooling it to cutting the bandage, and checks the
 * limits of each gesture. A test that starts in the middle lets the scripted player take turns
 * until the wanted tool is unlocked or has come to rest, and then makes its own precise moves.
 * Many checks come in pairs just below and just above a limit, in distance or in time. Sounds
 * serve as counters, because each finished step plays one.
 */
#include "duredirodoz/V.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "kelvora/app/scald/node/Bandage.hpp"
#include "kelvora/app/scald/node/Hand.hpp"
#include "kelvora/app/scald/node/ProgressBar.hpp"
#include "kelvora/app/scald/node/Scissors.hpp"
#include "kelvora/app/scald/node/SpreadDrug.hpp"
#include "kelvora/app/scald/node/Sprinkler.hpp"
#include "kelvora/app/scald/node/Swab.hpp"
#include "kelvora/app/scald/node/Wash.hpp"
#include "kelvora/app/scald/node/popup/Ointment.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "players/MiniGame.hpp"
#include "players/MiniGameCheck.hpp"
#include "players/ScaldPlayer.hpp"

namespace kelvora::scald {
namespace {

using duredirodoz::V;
using players::MiniGameCheck;
using support::Session;

INSTANTIATE_TEST_SUITE_P(Scald, MiniGameCheck, testing::Values("scald"));

class ScaldTest : public support::GameTest {
protected:
    /// The stage, after its entrances.
    Session& open(int stageIndex) {
        start({.firstScene = ""}).enter("scald", SecondSceneParams{.stageIndex = stageIndex});
        // The entrances take their time, and a touch during them would not test the tool.
        game().wait(2.5);
        return game();
    }

    void playUntil(const std::function<bool()>& reached) {
        // The limit is sixty seconds of game time, not real time. The condition is tested before
        // each turn, so nothing is played when it already holds.
        const double deadline = game().time() + 60;
        for (; !reached(); game().step()) {
            if (game().time() > deadline) throw std::runtime_error("never reached");
            players::scald::takeTurn(game());
        }
    }

    template <class Tool>
    Tool& playUntilUnlocked() {
        // The tool may not exist yet, so that is checked before its lock is read.
        playUntil([this] { return game().find<Tool>() && !game().find<Tool>()->isLocked(); });
        return *game().find<Tool>();
    }
    /// Until the tool has come in and stands still on the screen, without touching it.
    template <class Tool>
    Tool& playUntilReady() {
        playUntil([this] { return game().find<Tool>() && V.box().contains(game().centreOf(*game().find<Tool>())); });
        // From here on the game only runs and the scripted player makes no move, so the tool is
        // still untouched when the test gets it.
        const Ref<DraggedTool> tool(game().find<Tool>());
        game().waitUntil([&] { return players::isReady(game(), tool); });
        return *game().find<Tool>();
    }

    long heard(const char* sound) { return std::ranges::count(game().log().sounds, sound); }
    bool guideShows() { return game().findPicture("guidetool/hand") != nullptr; }
};

TEST_F(ScaldTest, OnlyASwipeToTheRightClosesTheDrainAndOnlyOnce) {
    Session& game = open(1);
    const Vec2 drain = V.centre();
    // Too short by a little, the wrong way, and upwards. With the swipe of 12 below that does
    // count, the limit is fixed between 10 and 12 units.
    for (const Vec2 way : {Vec2{10, 0}, Vec2{-90, 0}, Vec2{0, 90}}) game.drag(drain, drain + way);
    EXPECT_FALSE(game.find<Wash>()->isClosed());
    EXPECT_TRUE(guideShows());

    game.drag(drain, drain + Vec2{12, 0}, 2);
    game.drag(drain, drain + Vec2{90, 0}, 1);
    EXPECT_FALSE(guideShows());
    EXPECT_EQ(heard("sfx29803040"), 1);
    EXPECT_EQ(heard("sfx29803041"), 1);
}

TEST_F(ScaldTest, CoolingCountsOnlyWaterOnTheHandAndEndsEvenWhileTheShowerIsHeld) {
    Session& game = open(1);
    const Ref shower = playUntilUnlocked<Sprinkler>();
    const ProgressBar& bar = *game.find<ProgressBar>();
    const Vec2 overHand{750, 200};

    game.down(shower->gripPoint());
    // The water runs beside the hand for a second and must cool nothing.
    game.move({V.w, V.h});
    game.wait(1);
    EXPECT_GT(bar.percentage(), 99);

    game.move(overHand);
    game.wait(3);
    game.up();
    game.wait(2);
    // Three seconds over the hand make half of the six that are needed, and the two seconds after
    // letting go add nothing. The burn's picture has faded to about half of 255 as well.
    EXPECT_NEAR(bar.percentage(), 50, 1);
    EXPECT_NEAR(game.findPicture("hand/" + game.find<BaseSecondLayer>()->getRoleSkin() + "/2.png")->opacity(), 125, 3);
    EXPECT_NEAR(game.findPicture("wash/water.png")->scale(), 1, 0.001);

    game.down(overHand);
    // Together with the three seconds before this makes 5.9, just short of the end. Another 0.2
    // seconds passes six, and the shower locks although the finger is still down.
    game.wait(2.9);
    EXPECT_FALSE(shower->isLocked());
    game.wait(0.2);
    EXPECT_TRUE(shower->isLocked());
    EXPECT_THAT(game.find<StageNode>()->childrenOf<ParticleSystem>(), testing::IsEmpty()) << "a splash is left";
    game.glide({400, 100}, 1);
    game.up();
    game.await<SpreadDrug>();
    EXPECT_EQ(heard("sfx29803043"), 1);
    EXPECT_GE(engine::Audio::get().duration("sfx29803043"), 60) << "it plays once, and must outlast a slow child";
    EXPECT_EQ(heard("sfx29803044"), 1);
}

TEST_F(ScaldTest, TheTubeWantsThreeLongSwipesDownThenTwoTapsOnItsBodyAndGuidesAChildWhoMisses) {
    Session& game = open(2);
    const popup::Ointment& tube = *game.find<popup::Ointment>();
    const Vec2 cap = tube.toWorld({352, 130});
    game.tap(tube.toWorld({180, 130}));
    // One unit too short, the wrong way, and sideways. None of them may count as a pull on the
    // cap.
    for (const Vec2 way : {Vec2{0, -49}, Vec2{0, 90}, Vec2{90, 0}}) game.drag(cap, cap + way);
    EXPECT_EQ(heard("sfx29803047") + heard("sfx29803050"), 0);
    EXPECT_FALSE(guideShows());
    // The guide waits about three seconds after a miss, so it must be absent right after the
    // failed tries and present now.
    game.wait(3.1);
    EXPECT_TRUE(guideShows());

    playUntil([&] { return tube.phase() == popup::Ointment::Phase::Squeeze; });
    EXPECT_EQ(heard("sfx29803047"), 3);
    // One point on each side of the tube's body, so neither tap squeezes anything.
    for (const double x : {50, 355}) game.tap(tube.toWorld({x, 130}));
    EXPECT_EQ(heard("sfx29803050"), 0);
    EXPECT_FALSE(guideShows());
    game.wait(3.1);
    EXPECT_TRUE(guideShows());

    playUntilReady<Swab>();
    EXPECT_EQ(heard("sfx29803050"), 2);
    EXPECT_EQ(heard("sfx29803051"), 1);
}

TEST_F(ScaldTest, TheHandIsPaintedInThePatientsSkinColourAnimalsToo) {
    struct Case {
        const char* patient;
        const char* skinColor;
        const char* hand;
    };
    // An unknown colour such as "green" falls back to the white hand, and a patient without a
    // colour of its own still gets one of the three.
    for (const Case& each : {Case{"9", nullptr, "yellow"}, Case{"9", "green", "white"}, Case{"12", nullptr, "black"},
                             Case{"22", nullptr, "yellow"}, Case{"21", "black", "black"}}) {
        SCOPED_TRACE(each.patient);
        start({.firstScene = ""});
        // The entry is changed in place, and this has to happen before the scene is entered, since
        // the hand is painted from it.
        LayoutEntry& patient = SecondManage::get().SECOND_ROLES_CONFIG.at(each.patient);
        if (each.skinColor) patient.params.set("skinColor", each.skinColor);
        game().enter("scald", SecondSceneParams{.roleInfo = &patient});
        EXPECT_TRUE(game().findPicture(std::string("scald/hand/") + each.hand + "/1.png"));
    }
}

TEST_F(ScaldTest, TheOintmentIsDoneAtNineOfTenPlaces) {
    start({.firstScene = ""});
    int finished = 0;
    Hand& hand = make<Hand>(Hand::Params{.skin = "white", .spreadFinsh = [&] { ++finished; }}).to(game().scene());
    hand.loadDrug();
    // A copy, because the hand's own list shrinks as places are covered.
    const std::vector<Vec2> places = hand.checkPoints();

    // Thirty units beside a place is too far to count, so all ten remain.
    hand.eraseEvent(places[0] + Vec2{30, 0});
    EXPECT_EQ(hand.checkPoints().size(), 10u);
    for (int place = 0; place < 8; ++place) hand.eraseEvent(places[place]);
    EXPECT_EQ(finished, 0);
    EXPECT_THAT(game().log().sounds, testing::ElementsAre("sfx29803053"));

    game().wait(0.15);
    hand.eraseEvent(places[8]);
    game().wait(0.15);
    // The tenth place is still hit after the work is done, and must not report it a second time.
    hand.eraseEvent(places[9]);
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(game().log().sounds, testing::ElementsAre("sfx29803053", "sfx29803052"));
}

TEST_F(ScaldTest, TheSwabCannotBeBinnedBeforeItsWorkIsDoneAndAScribbleDoesThatWork) {
    Session& game = open(2);
    const Swab& swab = playUntilReady<Swab>();
    game.drag(game.centreOf(swab), {0, 0});
    EXPECT_FALSE(swab.isLocked());

    std::vector<Vec2> scribble{game.centreOf(swab)};
    // Seven rows, 40 units apart, run from x 330 to 800 and rise by 20 on the way. The strokes are
    // coarse, yet together they must reach every place on the hand.
    for (double y = 0; y < 280; y += 40) scribble.insert(scribble.end(), {{330, y}, {800, y + 20}});
    game.stroke(scribble, 6);
    EXPECT_THAT(game.find<Hand>()->checkPoints(), testing::IsEmpty());
}

TEST_F(ScaldTest, TheRollGoesOnlyForwardAndTakesNoTouchBetweenStrips) {
    Session& game = open(2);
    const Bandage& roll = playUntilUnlocked<Bandage>();
    const Vec2 start = roll.body().point();
    game.down(roll.toWorld(start));
    game.glide(roll.toWorld(start - Vec2{40, 0}), 0.2);
    EXPECT_EQ(roll.body().point(), start);
    // The finger is still 30 units behind its start but has moved 10 forward since its last place.
    // So the roll advances by 10, and going back first costs the child nothing.
    game.move(roll.toWorld(start - Vec2{30, 0}));
    EXPECT_NEAR(roll.body().px(), start.x + 10, 0.01);

    game.move(roll.toWorld(start + Vec2{60, 0}));
    game.up();
    // This drag starts at once, while the finished strip is being settled, so no second strip may
    // begin.
    game.drag(roll.body().worldpoint(), roll.toWorld(start + Vec2{200, 0}), 0.2);
    EXPECT_EQ(heard("sfx29802010"), 1);
    EXPECT_EQ(heard("sfx29802014"), 1);
}

TEST_F(ScaldTest, TheScissorsSnipOnlyNearACutLineAndEveryFingerGetsThreeStripsAndOneSnip) {
    Session& game = open(2);
    EXPECT_TRUE(game.find<Scissors>()->isLocked());
    EXPECT_EQ(game.find<SpreadDrug>()->scissorsJudge({}), 0);

    const Scissors& scissors = playUntilUnlocked<Scissors>();
    // The finger holds the scissors at their own point, so the distance from there to the tip is
    // added. That way the tip and not the finger lands on the line.
    const Vec2 onLine = game.find<Bandage>()->getCroppingLine()->worldpoint() + scissors.worldpoint() - scissors.tip();
    game.down(scissors.worldpoint());
    // The limit is 30 units: at 30.1 nothing is cut, and at 29.9 the scissors snip.
    game.move(onLine + Vec2{30.1, 0});
    EXPECT_EQ(heard("sfx29802015"), 0);
    game.move(onLine + Vec2{29.9, 0});
    game.up();
    EXPECT_EQ(heard("sfx29802015"), 1);

    playUntil([&] { return heard("sfx26152126") > 0; });
    // Five fingers with three strips each make fifteen, and one snip per finger makes five.
    EXPECT_EQ(heard("sfx29802014"), 15);
    EXPECT_EQ(heard("sfx29802015"), 5);
    EXPECT_EQ(game.find<SpreadDrug>()->worldBox(), V.box());
}

} // namespace
} // namespace kelvora::scald
