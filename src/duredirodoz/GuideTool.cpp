/*
 * Shows a looping hand in a parent node: an image acts out a tap or a swipe and leaves ripples and
 * dots behind. Loading a hand first clears the one in the running scene, then makes a GuideHand
 * and starts a cycle of steps on its image. The steps call back into the GuideHand, whose children
 * the marks become.
 */
#include "duredirodoz/GuideTool.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/ND.hpp"
#include "duredirodoz/V.hpp"

namespace duredirodoz::GuideTool {
namespace {

constexpr double kZ = 10000;
constexpr const char* kRaised = "common/guidetool/hand1.png";
constexpr const char* kPressed = "common/guidetool/hand2.png";
constexpr Vec2 kFingertip{20, 112};
constexpr double kLift = 12;

constexpr double kFade = 0.25;
constexpr double kPress = 0.16;
constexpr double kRest = 0.6;
constexpr double kRippleTime = 0.55;
constexpr double kSwipeTime = 0.9;
constexpr double kDotSpacing = 30;
constexpr double kDotLife = 0.6;

/// Stands at the origin of its parent, so that the marks it leaves go with it.
class GuideHand : public Node {
public:
    GuideHand() : _hand(D::img(kRaised).to(*this, 1).opacity(0)) {
        // With the anchor at the fingertip, the hand's position is the point it touches, and that
        // point stays put when keepOnScreen mirrors the picture.
        _hand->anchor(kFingertip.x / _hand->cw(), kFingertip.y / _hand->ch());
    }

    void tap(Vec2 point, double delay) {
        const Step once = A::line({press(point), A::delay(kPress), lift()});
        repeat(delay, {appear(point, point), once, once, vanish()});
    }

    void swipe(Vec2 from, Vec2 to, double delay) {
        // There is at least one dot, so a swipe without length does not divide by zero. A swipe of
        // 100 gets 3 dots, 33.3 apart, with 0.3 s for each leg before the easing.
        const int dots = std::max(1, static_cast<int>((to - from).length() / kDotSpacing));
        Steps trail;
        for (int dot = 1; dot <= dots; ++dot) {
            trail.push_back(A::moveTo(kSwipeTime / dots, lerp(from, to, static_cast<double>(dot) / dots)));
            trail.push_back(A::fn([this, at = lerp(from, to, static_cast<double>(dot) / dots)] { leaveDot(at); }));
        }
        // The easing wraps the whole trail, so the hand speeds up and slows down once and not at
        // every dot.
        repeat(delay, {appear(from, to), press(from), A::easing(A::sineInOut, A::line(trail)), lift(), vanish()});
    }

private:
    // The delay stands outside the cycle, so it is waited out only once.
    void repeat(double delay, Steps steps) { _hand->line({A::delay(delay), A::cycle(std::move(steps))}); }

    Step appear(Vec2 from, Vec2 to) {
        // The check runs again in each round, so it takes in a parent that has moved in the
        // meantime.
        return A::line(
            {A::fn([=, this] { keepOnScreen(from, to); }), A::place(from + Vec2{0, kLift}), A::fadeIn(kFade)});
    }

    Step press(Vec2 point) {
        return A::line({A::easing(A::sineIn, A::moveTo(kPress, point)), A::fn([=, this] {
                            _hand->display(kPressed);
                            ripple(point);
                        })});
    }

    Step lift() {
        return A::line(
            {A::fn([this] { _hand->display(kRaised); }), A::easing(A::sineOut, A::moveBy(kFade, {0, kLift}))});
    }

    static Step vanish() { return A::line({A::delay(kFade), A::fadeOut(kFade), A::delay(kRest)}); }

    /// The hand reaches in from the lower right, unless the screen ends there.
    void keepOnScreen(Vec2 from, Vec2 to) {
        // The way from the fingertip to the picture's lower right corner: for a picture 150 wide,
        // 130 to the right and 112 down.
        const Vec2 wrist{_hand->cw() - kFingertip.x, -kFingertip.y};
        const Vec2 first = toWorld(from + wrist);
        const Vec2 last = toWorld(to + wrist);
        _hand->scale(std::max(first.x, last.x) > V.w ? -1 : 1, std::max(first.y, last.y) < 0 ? -1 : 1);
    }

    void ripple(Vec2 point) {
        D::img("common/guidetool/ripple.png")
            .to(*this)
            .p(point)
            .scale(0.2)
            .line({A::union_({A::easing(A::sineOut, A::scaleTo(kRippleTime, 1)),
                              A::easing(A::in(2), A::fadeOut(kRippleTime))}),
                   A::remove()});
    }

    void leaveDot(Vec2 point) {
        D::img("common/guidetool/dot.png")
            .to(*this)
            .p(point)
            .line({A::delay(kDotLife), A::scaleTo(kFade, 0), A::remove()});
    }

    Ref<Sprite> _hand;
};

GuideHand& replaceHand(Node& parent) {
    // Must come before the new hand is made, or the search could remove that one too.
    removeHand();
    return make<GuideHand>().to(parent, kZ);
}

} // namespace

Node& loadClickHand(Node& parent, Vec2 point, double delay) {
    GuideHand& hand = replaceHand(parent);
    hand.tap(point, delay);
    return hand;
}

Node& loadHandGuide(Node& parent, Vec2 from, Vec2 to, double delay) {
    GuideHand& hand = replaceHand(parent);
    hand.swipe(from, to, delay);
    return hand;
}

void removeHand() {
    const Scene* scene = D::getRunningScene();
    if (!scene) return;
    for (Node* node : ND::descendants(*scene))
        if (dynamic_cast<GuideHand*>(node)) node->remove();
}

void removeClickHand() {
    removeHand();
}

} // namespace duredirodoz::GuideTool
