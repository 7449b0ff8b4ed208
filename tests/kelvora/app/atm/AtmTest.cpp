/*
 * Plays the cash machine game alone, without the hospital, and checks its timing, its sounds and
 * what happens to touches at awkward moments. enter() brings the card on stage, reachBills() lets
 * the player helper take turns until bills appear, and reachDeposit() repeats that until the
 * wallet holds the wanted number. From there the tests place single fingers by hand. Timing is
 * read from a node's scale, and the end of a stage from the sounds in the log.
 */
#include "kelvora/app/atm/node/CashOut.hpp"
#include "kelvora/app/atm/node/Hand.hpp"
#include "kelvora/app/atm/node/Machine.hpp"
#include "kelvora/app/atm/node/Slot.hpp"
#include "kelvora/com/ScreenButton.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "players/AtmPlayer.hpp"
#include "players/MiniGameCheck.hpp"

namespace kelvora::atm {
namespace {

using namespace players::atm;
using players::MiniGameCheck;
using testing::ElementsAre;
using Style = Button::Style;

INSTANTIATE_TEST_SUITE_P(Atm, MiniGameCheck, testing::Values("atm"));

/// Far from both the cash slot and the wallet.
constexpr Vec2 kNowhere{500, 400};

class AtmTest : public support::GameTest {
protected:
    void enter(unsigned seed = 1) {
        start({.seed = seed, .firstScene = ""}).enter("atm", SecondSceneParams{});
        game().await<Card>();
        game().wait(0.5);
    }
    /// Plays on until the condition holds.
    void playUntil(int amount, const std::function<bool()>& condition) {
        // The condition is asked before each turn, so no further touch is made once it holds, and
        // again after it, so that a turn that fulfils it ends the wait.
        game().waitUntil([&] {
            if (!condition()) takeTurn(game(), amount);
            return condition();
        });
    }
    void reachBills(int amount, unsigned seed = 1) {
        enter(seed);
        playUntil(amount, [this] { return game().find<Money>() != nullptr; });
        game().wait(1.5);
        // Clears the way for heard(): what is counted later begins with the bills on stage.
        game().takeLog();
    }
    /// A deposit of exactly that many bills.
    void reachDeposit(std::size_t count) {
        // The seed decides how many bills the wallet gets, so the game is started anew with one
        // seed after another until the count fits.
        for (unsigned seed = 1; seed < 100; ++seed) {
            reachBills(kDeposit, seed);
            if (hand().moneys().size() == count) return;
        }
        throw std::runtime_error("the wallet never holds that many bills");
    }
    Money& pickUpTopOf(const BillHolder& holder, int finger = 0) {
        // Searches from the top down and passes over bills that a finger already holds, so two
        // calls with two fingers give two different bills. The holder must have a resting bill.
        // The picked one stays held, away from both targets.
        const auto resting = [](const Ref<Money>& money) { return !money->isTaken(); };
        Money& money = **std::find_if(holder.moneys().rbegin(), holder.moneys().rend(), resting);
        game().down(game().centreOf(money), finger);
        game().move(kNowhere, finger);
        return money;
    }
    void depositOne() {
        pickUpTopOf(hand());
        game().move(game().centreOf(cashOut()));
        game().up();
    }
    /// Whether the node's scale changes during that time.
    bool pulsesWithin(const Node& node, double seconds) {
        // A true answer comes as soon as the scale is off by more than 0.05; a false one takes the
        // full time. A false for 2.5 s followed by a true within 0.5 s therefore puts the start of
        // a pulse between 2.5 and 3 s.
        return game().waitUpTo(seconds, [&] { return std::abs(node.scale() - 1) > 0.05; });
    }

    Hand& hand() { return *game().find<Hand>(); }
    CashOut& cashOut() { return game().find<Machine>()->getCashOut(); }
    long heard(const char* sound) { return std::ranges::count(game().log().sounds, sound); }
};

TEST_F(AtmTest, EveryPatientBringsAHandOfTheirSkinColour) {
    const std::pair<const char*, const char*> kHands[] = {{"3", "white"}, {"4", "black"}, {"22", "yellow"}};
    for (const auto& [patient, skin] : kHands) {
        SCOPED_TRACE(patient);
        start({.firstScene = ""})
            .enter("atm", SecondSceneParams{.roleInfo = &SecondManage::get().SECOND_ROLES_CONFIG.at(patient)});
        EXPECT_EQ(game().await<Hand>().image(), std::string("atm/hand/") + skin + ".png");
    }
}

TEST_F(AtmTest, TheSlotTakesTheCardWithinItsReachAndSwallowsItWhole) {
    enter();
    Card& card = *game().find<Card>();
    // 41 to the side is just too far and sends the card home, while 39 below is taken: the reach
    // ends between the two.
    game().drag(game().centreOf(card), fingerAtSlot(game()) + Vec2{41, 0});
    game().wait(0.5);
    EXPECT_EQ(card.point(), Card::kHome);
    EXPECT_FALSE(pulsesWithin(card, 2.5));
    EXPECT_TRUE(pulsesWithin(card, 0.5));

    game().down(game().centreOf(card));
    game().move(fingerAtSlot(game()) + Vec2{39, 0}); // A flick, before the pick-up squash is over.
    EXPECT_TRUE(card.isLocked());
    game().wait(1);
    EXPECT_NEAR(card.scale(), 0.7, 1e-9);
    // The card has to end up wholly above the mouth at 41 and, shrunk to 0.7, no wider than the
    // slot.
    EXPECT_GT(card.box().y, 41);
    EXPECT_LE(card.box().w, game().find<Slot>()->cw());
}

TEST_F(AtmTest, TheCardGoesInWhetherTheChildAimsWithTheFingerOrWithTheCard) {
    for (const double belowMouth : {0, 30, 60}) {
        enter();
        const Card& card = *game().find<Card>();
        const Slot& slot = *game().find<Slot>();
        game().down(game().centreOf(card));
        // In the slot's own space the finger stops at a height of 41, 11 or -19, and each must be
        // near enough.
        game().move(slot.toWorld({slot.cw() / 2, 41 - belowMouth}));
        EXPECT_TRUE(card.isLocked()) << belowMouth;
    }
}

TEST_F(AtmTest, ACardTakenAgainOnItsWayBackStaysUnderTheFinger) {
    enter();
    Card& card = *game().find<Card>();
    game().drag(game().centreOf(card), {800, 300});
    const Vec2 finger = game().centreOf(card);
    // The drag has let go, so the card is on its way home when it is caught. Had the return gone
    // on, the card would have left the finger within the second.
    game().down(finger);
    game().wait(1);
    EXPECT_LT((card.gripPoint() - finger).length(), 0.01);
}

TEST_F(AtmTest, TheAmountsPulseInTurnAndShowOnlyTheirDigits) {
    enter();
    playUntil(100, [this] { return liveButton(game(), Style::Amount, 100); });
    game().wait(1);
    // The list ends with 100 again to show that the turn goes round. Each amount rests for 1 s and
    // pulses within the next 2 s; the extra second leads to the next one's rest.
    for (const int amount : {100, 200, 500, 1000, 100}) {
        const Button& button = *liveButton(game(), Style::Amount, amount);
        EXPECT_FALSE(pulsesWithin(button, 1)) << amount;
        EXPECT_TRUE(pulsesWithin(button, 2)) << amount;
        game().wait(1);
        std::string shown;
        for (const Sprite* part : button.childrenOf<Sprite>()) {
            ASSERT_TRUE(part->image().starts_with("atm/machine/screen/amount/")) << part->image();
            // The first character of the file name is the digit, so 5.png, 0.png and 0.png read as
            // "500".
            shown += part->image()[part->image().rfind('/') + 1];
        }
        EXPECT_EQ(shown, std::to_string(amount));
        // The first digit of a longer number starts further left, which keeps four digits centred
        // like three.
        EXPECT_DOUBLE_EQ(button.childrenOf<Sprite>().front()->point().x, amount < 1000 ? 26 : 16) << amount;
    }
}

TEST_F(AtmTest, AWithdrawalSoundsInOrder) {
    enter();
    playUntil(100, [this] { return heard("sfx29801037") > 0; });
    // No more turns are taken from here on; the rest has to play out by itself.
    game().waitUntil([this] { return heard("sfx26152126") > 0; });
    std::vector<int> own;
    for (const std::string& id : game().log().sounds) {
        // The prefix has nine characters, so "sfx29801031" leaves 31. Other sounds, which may fall
        // in between, are left out.
        if (id.starts_with("sfx298010")) own.push_back(std::stoi(id.substr(9)));
    }
    EXPECT_THAT(own, ElementsAre(31, 32, 33, 34, 30, 34, 30, 40, 41, 35, 31, 36, 37, 34, 43, 42, 44));
}

TEST_F(AtmTest, TheGuideWaitsUntilNoBillIsHeldAndASecondFingerCountsNothing) {
    reachBills(500);
    Money& top = pickUpTopOf(cashOut());
    // A second finger on a held bill, and its lifting, must not let the bill go.
    game().down(game().centreOf(top), 1);
    game().up(1);
    pickUpTopOf(cashOut(), 1);
    // One finger is up but the other still holds a bill, so the guide must stay quiet. Once that
    // one is up too, the pulse comes after 3 to 4 s.
    game().up();
    EXPECT_FALSE(pulsesWithin(top, 5));
    game().up(1);
    EXPECT_FALSE(pulsesWithin(top, 3));
    EXPECT_TRUE(pulsesWithin(top, 1));
}

TEST_F(AtmTest, TwoBillsBroughtTogetherTakeTheNextPlacesAndEndTheGameOnce) {
    reachBills(200);
    const Money& first = pickUpTopOf(cashOut());
    const Money& second = pickUpTopOf(cashOut(), 1);
    const Vec2 wallet = game().centreOf(hand().getWallet());
    // Both fingers stay down, so the two bills arrive while the first is still under way. They
    // must get separate places, 10 apart, and the closing sound must be heard once and not once
    // for each bill.
    game().move(wallet);
    game().move(wallet, 1);
    game().wait(3);
    EXPECT_LT((first.point() - Vec2{145, 280}).length(), 0.01);
    EXPECT_LT((second.point() - Vec2{135, 280}).length(), 0.01);
    EXPECT_DOUBLE_EQ(second.rotate(), 72);
    EXPECT_EQ(heard("sfx29801042"), 1);
}

TEST_F(AtmTest, TheDisplayCountsAFullWalletAndThenTheConfirmButtonPulses) {
    reachDeposit(10);
    for (int count = 0; count < 10; ++count) depositOne();
    std::string digits;
    // Ten bills of 100 must show as 1000, the one amount with four digits.
    for (const Node* digit : game().findPictures("screen/amount/")) {
        const std::string& path = static_cast<const Sprite*>(digit)->image();
        digits += path[path.rfind('/') + 1];
    }
    EXPECT_EQ(digits, "1000");
    EXPECT_EQ(heard("sfx29801039"), 9);
    game().wait(0.5);
    EXPECT_TRUE(pulsesWithin(*liveButton(game(), Style::Tick), 1));
}

TEST_F(AtmTest, AConfirmAtAnyMomentAfterTheLastBillEndsTheGame) {
    for (const double seconds : {0.1, 0.8, 2.0}) { // The bill flies; the hand leaves; the guide runs.
        reachDeposit(2);
        // Lets the first bill settle, so that the delay tested below is counted from the last one
        // alone.
        depositOne();
        game().wait(1);
        depositOne();
        game().wait(seconds);
        game().tap(*liveButton(game(), Style::Tick));
        game().wait(3.5);
        EXPECT_EQ(heard("sfx26152126"), 1) << seconds;
    }
}

TEST_F(AtmTest, AConfirmTakesAHeldBillOffItsFingerBeforeTheHandLeaves) {
    reachDeposit(2);
    depositOne();
    game().wait(1);
    const Vec2 handPlace = hand().point();
    const Money& held = pickUpTopOf(hand(), 1);
    game().tap(*liveButton(game(), Style::Tick));
    game().wait(0.25);
    // A quarter of a second after the confirm the hand has not moved yet, as the held bill must
    // get back to it first.
    EXPECT_EQ(hand().point(), handPlace);

    game().wait(0.3);
    // The finger is still down but no longer has the bill: moving to the cash slot and lifting
    // there must not pay it in.
    game().move(game().centreOf(cashOut()), 1);
    game().up(1);
    game().wait(3.5);
    EXPECT_EQ(held.parent(), &hand());
    // The bill lies in the first place again, and the sounds show one deposit and one ending.
    EXPECT_EQ(held.point(), Vec2(145, 280));
    EXPECT_EQ(heard("sfx29801038"), 1);
    EXPECT_EQ(heard("sfx26152126"), 1);
}

TEST_F(AtmTest, RandomTouchesAmongTheBillsLeaveBothRoadsWinnable) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Odd seeds play the deposit and even ones the withdrawal, six times each.
        const int amount = seed % 2 ? kDeposit : 1000;
        reachBills(amount, seed);
        // A random tap on it would leave the game before the bills are done.
        game().find<ScreenButton>()->hide(); // The back control.
        // At most 30 s of random touches, fewer if they happen to finish the stage. The player
        // helper then completes whatever is left, which fails if the touches brought the game into
        // a dead end.
        for (int second = 0; second < 30 && heard("sfx29801042") == 0; ++second) game().monkey(1, false);
        playUntil(amount, [this] { return heard("sfx26152126") > 0; });
        EXPECT_EQ(heard("sfx29801042"), 1);
    }
}

TEST_F(AtmTest, TheInsertCardHintLastsUntilTheCardIsIn) {
    enter();
    game().find<Machine>()->loadInsertCardTip();
    game().wait(1);
    EXPECT_GT(game().findPicture("slot/3.png")->opacity(), 250);
    // Lets go 60 below the slot's point, where the hand would hold a card whose edge is at the
    // mouth.
    game().drag(game().centreOf(*game().find<Card>()), game().find<Machine>()->getSlot().worldpoint() - Vec2{0, 60});
    game().wait(1);
    EXPECT_FALSE(game().findPicture("slot/3.png"));
}

} // namespace
} // namespace kelvora::atm
