#include "duredirodoz/GuideTool.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/ND.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"
#include "engine/scene/MotionStreak.hpp"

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
        _hand->anchor(kFingertip.x / _hand->cw(), kFingertip.y / _hand->ch());
    }

    void tap(Vec2 point, double delay) {
        const Step once = A::line({press(point), A::delay(kPress), lift()});
        repeat(delay, {appear(point, point), once, once, vanish()});
    }

    void swipe(Vec2 from, Vec2 to, double delay) {
        const int dots = std::max(1, static_cast<int>((to - from).length() / kDotSpacing));
        Steps trail;
        for (int dot = 1; dot <= dots; ++dot) {
            trail.push_back(A::moveTo(kSwipeTime / dots, lerp(from, to, static_cast<double>(dot) / dots)));
            trail.push_back(A::fn([this, at = lerp(from, to, static_cast<double>(dot) / dots)] { leaveDot(at); }));
        }
        repeat(delay, {appear(from, to), press(from), A::easing(A::sineInOut, A::line(trail)), lift(), vanish()});
    }

private:
    void repeat(double delay, Steps steps) { _hand->line({A::delay(delay), A::cycle(std::move(steps))}); }

    Step appear(Vec2 from, Vec2 to) {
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
    removeHand();
    return make<GuideHand>().to(parent, kZ);
}

// The hints kept on a parent.

constexpr double kHintZ = 9999;
constexpr double kTrailZ = 9998;
constexpr double kFrameSeconds = 0.1;

constexpr double kArrowFadeSeconds = 0.15;
constexpr double kShortestGlide = 0.4;

constexpr const char* kFingerFrames = "common/guide/finger/finger";
constexpr Vec2 kTipToMiddle{55, -25};
constexpr Vec2 kMiddleToTrail{-55, 30};
constexpr StreakStyle kTrail{.fadeSeconds = 0.5, .minSegment = 1, .width = 25, .color = {}, .blend = Blend::Add};

constexpr double kLightShrink = 0.9;
constexpr int kCircleFrames = 7;

/// Kept on the parent.
struct Guides {
    Ref<Node> _arrowGuideImg;
    Ref<Node> _fingerGuideImg;
    Ref<Node> _motionStreak;
    Ref<Node> _lightGuideImg;
    Ref<Node> _circleGuideImg;
};
using Kind = Ref<Node> Guides::*;

/// A weak handle, so it is empty again with every new scene.
Ref<Node> _parent;

/// The picture of a new guide, still transparent; null while the parent has one of this kind.
Sprite* begin(Node& parent, Kind kind, std::string_view path, Vec2 pos) {
    Ref<Node>& guide = parent.attachment<Guides>().*kind;
    if (guide) return nullptr;
    Sprite& picture = D::img(path).to(parent, kHintZ).p(pos).opacity(0);
    guide = picture;
    _parent = parent;
    return &picture;
}

void stop(Node* parent, Kind kind) {
    if (!parent) parent = _parent.get();
    if (parent) (parent->attachment<Guides>().*kind).remove();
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

void arrow(Node& parent, Vec2 startPos, Vec2 endPos, double time) {
    Sprite* picture = begin(parent, &Guides::_arrowGuideImg, "common/guide/arrow.png", startPos);
    if (!picture) return;
    if (time <= 2 * kArrowFadeSeconds) time = kShortestGlide;
    const Step glimpse =
        A::line({A::fadeIn(kArrowFadeSeconds), A::delay(time - 2 * kArrowFadeSeconds), A::fadeOut(kArrowFadeSeconds)});
    picture->rotate(270 - zv::UPoint::quadAngle(startPos, endPos));
    picture->cycle({A::delay(1), A::place(startPos), A::union_({glimpse, A::moveTo(time, endPos)}), A::delay(2)});
}

void stopArrow(Node* parent) {
    stop(parent, &Guides::_arrowGuideImg);
}

void finger(Node& parent, Vec2 startPos, Vec2 endPos, double time, double spaceTime, bool isImmediately) {
    const Vec2 from = startPos + kTipToMiddle;
    const Vec2 to = endPos + kTipToMiddle;
    Sprite* picture = begin(parent, &Guides::_fingerGuideImg, D::numbered(kFingerFrames, 1), from);
    if (!picture) return;
    const double before = isImmediately ? 0 : spaceTime / 2;
    const Step press = A::image(kFingerFrames, 2, kFrameSeconds);
    picture->cycle({A::delay(before), A::place(from), A::fadeIn(0.3), press,
                    A::fn([&parent, from, to, time] { motionStreakAct(parent, from, to, time); }), A::moveTo(time, to),
                    A::fn([&parent] { deleteMotionStreak(&parent); }), A::reverse(press), A::fadeOut(0.5),
                    A::delay(spaceTime - before)});
}

void stopFinger(Node* parent) {
    stop(parent, &Guides::_fingerGuideImg);
    deleteMotionStreak(parent);
}

void motionStreakAct(Node& parent, Vec2 startPos, Vec2 endPos, double time) {
    deleteMotionStreak(&parent);
    Node& trail = make<MotionStreak>("common/guide/streak.png", kTrail).to(parent, kTrailZ);
    trail.p(startPos + kMiddleToTrail).one(A::moveTo(time, endPos + kMiddleToTrail));
    parent.attachment<Guides>()._motionStreak = trail;
}

void deleteMotionStreak(Node* parent) {
    stop(parent, &Guides::_motionStreak);
}

void light(Node& parent, Vec2 pos, double scale) {
    Sprite* picture = begin(parent, &Guides::_lightGuideImg, "common/guide/light/1.png", pos);
    if (!picture) return;
    picture->scale(kLightShrink * scale);
    picture->cycle({A::scaleTo(0, kLightShrink * scale), A::union_({A::fadeTo(0.25, 200), A::scaleTo(0.35, scale)}),
                    A::fadeOut(0.25), A::delay(0.15)});
}

void stopLight(Node* parent) {
    stop(parent, &Guides::_lightGuideImg);
}

void circle(Node& parent, Vec2 pos, double scale, CircleColor color, double time1, double time2) {
    const std::string frames = "common/guide/circle" + std::to_string(static_cast<int>(color)) + "/1000";
    Sprite* picture = begin(parent, &Guides::_circleGuideImg, D::numbered(frames, 1), pos);
    if (!picture) return;
    const Step ring = A::line(
        {A::fn([] { soundEffect::playEffect("sfx24703011"); }), A::image(frames, kCircleFrames, kFrameSeconds)});
    picture->scale(scale);
    picture->cycle({A::delay(time1), A::fn([picture, scale] { picture->opacity(255).scale(scale); }),
                    A::union_({A::line({ring, ring, A::fadeOut(0.25)}), A::scaleTo(1.5, 2 * scale)}), A::delay(time2)});
}

void stopCircle(Node* parent) {
    stop(parent, &Guides::_circleGuideImg);
}

void stopGuide() {
    stopArrow();
    stopFinger();
    stopLight();
}

} // namespace duredirodoz::GuideTool
