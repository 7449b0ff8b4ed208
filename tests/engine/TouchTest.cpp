/*
 * Sends touches through the director's dispatcher to pads that write what reaches them into one
 * shared log, and compares that log with a string. A test places pads, sends downs, moves and ups,
 * and calls heard(), which steps the director before it empties the log, so the next comparison
 * starts afresh. Hit boxes are asked directly, without a touch.
 */
#include "engine/Stage.hpp"

namespace engine {
namespace {

class TouchTest : public Stage {
protected:
    /// A 100 x 100 pad at the origin that logs its events as its name followed by v, > or ^.
    Node& pad(const std::string& name, BeganSign sign, double z = 0) {
        // The callbacks run after pad() has returned, so they hold copies of name and sign.
        // movedSign is read through the fixture instead, so a test can change the answer while a
        // finger is down.
        return make<Node>()
            .to(scene(), z)
            .contentSize({100, 100})
            .bindTouch({
                .fnBegan = [=, this](const Touch&) { return log += name + "v ", sign; },
                .fnMoved = [=, this](const Touch&) { return log += name + "> ", movedSign; },
                .fnEnded = [=, this](const Touch&) { log += name + "^ "; },
            });
    }
    std::string heard() {
        director.step();
        return std::exchange(log, {});
    }

    TouchDispatcher& touches = director.touches();
    MovedSign movedSign = SIGN_TOUCH_MOVED_GO_ON;
    std::string log;
};

TEST_F(TouchTest, GoesFromFrontToBackUntilSwallowed) {
    pad("behind", SIGN_TOUCH_BEGAN_SWALLOWS, -1);
    pad("swallow", SIGN_TOUCH_BEGAN_SWALLOWS, 1).opacity(0);
    pad("share", SIGN_TOUCH_BEGAN_NO_SWALLOWS, 2);
    pad("refuse", SIGN_TOUCH_BEGAN_REFUSED, 3);
    pad("hidden", SIGN_TOUCH_BEGAN_SWALLOWS, 4).hide();
    make<Node>().to(scene(), 5).contentSize({100, 100}).bindTouch();
    touches.down(0, {50, 50});
    touches.move(0, {60, 50});
    touches.move(0, {500, 50});
    touches.releaseAll();
    // The hidden pad is passed over, the one of opacity 0 is not, and the touch ends at "swallow",
    // so "behind" hears nothing. releaseAll() ends both claims.
    EXPECT_EQ(heard(), "refusev sharev swallowv share> swallow> share^ swallow^ ");
}

// The front pad is not asked again while finger 0 holds it, but its sign still decides whether
// finger 1 reaches the back pad.
TEST_F(TouchTest, ASecondFingerOnANodeThatHoldsOneGoesNoFurtherThanTheFirst) {
    const std::pair<BeganSign, std::string> cases[] = {
        {SIGN_TOUCH_BEGAN_SWALLOWS, "frontv "},
        {SIGN_TOUCH_BEGAN_NO_SWALLOWS, "frontv backv backv "},
    };
    for (const auto& [sign, expected] : cases) {
        Ref<Node> back = pad("back", SIGN_TOUCH_BEGAN_REFUSED);
        Ref<Node> front = pad("front", sign);
        touches.down(0, {50, 50});
        touches.down(1, {50, 50});
        touches.up(1);
        EXPECT_EQ(heard(), expected);
        touches.up(0);
        EXPECT_EQ(heard(), "front^ ") << "the second finger took nothing";
        back.remove();
        front.remove();
    }
}

// The case that sets movedSign must stay last, because nothing sets it back.
TEST_F(TouchTest, AClaimSurvivesReparentingButEndsSilentlyOtherwise) {
    const std::pair<std::function<void(Node&)>, std::string> cases[] = {
        {[&](Node& node) { node.reparent(addNode()); }, "a> a^ "},
        {[](Node& node) { node.remove(); }, ""},
        {[](Node& node) { node.unbindTouch().bindTouch(); }, ""},
        {[&](Node&) { movedSign = SIGN_TOUCH_MOVED_STOP; }, "a> "},
    };
    for (const auto& [meddle, expected] : cases) {
        Ref<Node> node = pad("a", SIGN_TOUCH_BEGAN_SWALLOWS);
        touches.down(0, {50, 50});
        heard();
        meddle(*node);
        touches.move(0, {55, 50});
        touches.up(0);
        EXPECT_EQ(heard(), expected);
        node.remove();
    }
}

TEST_F(TouchTest, TheHitBoxScalesAboutItsCentre) {
    // Twice the width about x = 50 spans -50 to 150; half the height about y = 50 spans 25 to 75.
    Node& node = addNode().contentSize({100, 100}).bindTouch({.rectFactorX = 2, .rectFactorY = 0.5});
    EXPECT_TRUE(node.hitTest({-45, 50}));
    EXPECT_FALSE(node.hitTest({50, 80}));
    EXPECT_FALSE(node.scale(0).hitTest({0, 0}));
}

} // namespace
} // namespace engine
