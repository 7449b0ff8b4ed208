/*
 * Shows a tapping hand with rings and, apart from that, times how long a finger rests on a node.
 * The hand's cycle starts the rings as children of the hand. The timer's state is attached to the
 * node: the touch handlers start, reset and stop it, while a repeating tick counts the steps and
 * picks the callback.
 */
#include "kelvora/com/tools/TapGuide.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

constexpr const char* kHandFrames = "common/dragguide/";
constexpr const char* kRingFrames = "common/circleguide/";
constexpr Vec2 kHandShift{28, -33};
constexpr Vec2 kRingPlace{9, 71};
/// Keeps a product of steps from passing a time that it only equals.
constexpr double kTimeTolerance = 1e-9;

struct TapHand {
    Ref<Node> _fingerClick;
};

Sprite& addRing(Node& node) {
    return D::img(D::numbered(kRingFrames, 1)).to(node, -1).p(kRingPlace);
}

Step spread() {
    return A::union_({A::scaleTo(1, 1.2), A::image(kRingFrames, 6, 0.15), A::fadeOut(1)});
}

} // namespace

void loadClickGuide(Node& main, Vec2 pos, double z, bool isLoop) {
    Sprite& hand = D::img(D::numbered(kHandFrames, 1)).to(main, z).p(pos + kHandShift).opacity(0).scale(1.3);
    main.attachment<TapHand>()._fingerClick = hand;

    const auto ring = [&hand, isLoop] {
        if (!isLoop) return loadCircleGuide(hand);
        // This runs in every round of the hand, but the looping ring stays, so it is added only
        // once.
        if (hand.childCount() == 0) loadCircleLoopGuide(hand);
    };
    const Step press = A::image(kHandFrames, 2, 0.25);
    // The ring sets off 0.2 seconds into the first press; the second press brings none.
    hand.cycle({A::fadeIn(0.5), A::union_({press, A::line({A::delay(0.2), A::fn(ring)})}), press, A::fadeOut(0.5),
                A::delay(1.5)});
}

void removeClickGuide(Node& main) {
    main.attachment<TapHand>()._fingerClick.remove();
}

void loadCircleGuide(Node& node) {
    addRing(node).line({spread(), A::remove()});
}

Sprite& loadCircleLoopGuide(Node& node) {
    Sprite& ring = addRing(node);
    // A spread ends enlarged and fully faded, so without this reset the next one would be
    // invisible.
    ring.cycle({spread(), A::fn([&ring] { ring.display(D::numbered(kRingFrames, 1)).scale(1).opacity(255); })});
    return ring;
}

void bindMoveCheckTimer(Node& node, const MoveCheck& check) {
    auto& timer = node.attachment<MoveCheckTimer>();
    // Binding again reuses the same record, so the cycle of an earlier binding is ended first.
    timer._moveCheckTimerAction.stop();
    timer.oldOnTouchBegan = [&node](const Touch& touch) { return node.onTouchBegan(touch); };
    timer.oldOnTouchMoved = [&node](const Touch& touch) { return node.onTouchMoved(touch); };
    timer.oldOnTouchEnded = [&node](const Touch& touch) { node.onTouchEnded(touch); };

    // On another owner the cycle may outlive the node.
    const auto tick = [watched = Ref(node), &timer, check] {
        if (!watched) return;
        // With steps of 0.1 and a limit of 1, the tenth step is not yet resting, the eleventh is.
        // At a limit of 0.3 the tolerance matters, as 3 * 0.1 comes out slightly above 0.3.
        const bool resting = ++timer.restingSteps * check.stepTime > check.checkTime + kTimeTolerance;
        if (const Callback& event = resting ? check.eventFn1 : check.eventFn2) event();
    };
    const auto began = [&node, &timer, check, tick](const Touch&) {
        Node& owner = check.parent ? *check.parent : node;
        timer.restingSteps = 0;
        timer._moveCheckTimerAction.replace(owner.cycle({A::delay(check.stepTime), A::fn(tick)}));
        return SIGN_TOUCH_BEGAN_SWALLOWS;
    };
    const auto moved = [&timer](const Touch&) {
        timer.restingSteps = 0;
        return SIGN_TOUCH_MOVED_GO_ON;
    };
    const auto ended = [&timer](const Touch&) { timer._moveCheckTimerAction.stop(); };
    node.unbindTouch().bindTouch({.fnBegan = began, .fnMoved = moved, .fnEnded = ended});
}

} // namespace kelvora::DispensaryTools
