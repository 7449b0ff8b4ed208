/*
 * Runs looping hints as pictures on a parent node, which holds one handle for each kind. A start
 * asks `begin` for the picture, gets null if that hint already runs, and otherwise gives its steps
 * to `loop`, which stores the action that marks the hint as running. A stop removes the picture
 * from the given parent, or else from the one remembered at the last start. The finger also starts
 * and deletes a trail, a second node on the same parent.
 */
#include "kelvora/app/fracture/CommonGuide.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"
#include "engine/scene/MotionStreak.hpp"

namespace kelvora::fracture::FractureCommonGuide {

using namespace duredirodoz;

namespace {

constexpr double kHintZ = 9999;
constexpr double kTrailZ = 9998;
constexpr double kFrameSeconds = 0.1;

constexpr double kArrowFadeSeconds = 0.15;
constexpr double kShortestGlide = 0.4;

constexpr const char* kFingerFrames = "common/guide/finger/finger";
/// From the fingertip to the middle of the finger's picture, and from there to the trail.
constexpr Vec2 kTipToMiddle{55, -25};
// Together with `kTipToMiddle` this gives (0, 5), so the trail runs 5 above the fingertip's
// points.
constexpr Vec2 kMiddleToTrail{-55, 30};
constexpr StreakStyle kTrail{.fadeSeconds = 0.5, .minSegment = 1, .width = 25, .color = {}, .blend = Blend::Add};

constexpr double kLightShrink = 0.9;
constexpr int kCircleFrames = 7;
constexpr const char* kChime = "sfx24703011";

/// Kept on the parent.
struct Guides {
    Ref<Node> _arrowGuideImg;
    Ref<Node> _fingerGuideImg;
    Ref<Node> _motionStreak;
    Ref<Node> _lightGuideImg;
    Ref<Node> _circleGuideImg;
};
using Kind = Ref<Node> Guides::*;

/// Kept on each guide picture.
struct GuideLoop {
    Action _guideAct;
};

/// A weak handle, so it is empty again with every new scene.
Ref<Node> _parent;

/// The parent's picture of this kind, made if it has none; null while its loop runs.
Sprite* begin(Node& parent, Kind kind, std::string_view path, Vec2 pos) {
    Ref<Node>& guide = parent.attachment<Guides>().*kind;
    // The loop's action decides, not the picture: a picture without a running loop is used again.
    // `pos` counts only for a new one, so the arrow and the finger place themselves again in their
    // steps.
    if (guide && guide->attachment<GuideLoop>()._guideAct) return nullptr;
    if (!guide) guide = D::img(path).to(parent, kHintZ).p(pos).opacity(0);
    _parent = parent;
    return static_cast<Sprite*>(guide.get());
}

void loop(Node& picture, Steps steps) {
    picture.attachment<GuideLoop>()._guideAct = picture.cycle(std::move(steps));
}

void stop(Node* parent, Kind kind) {
    // With neither a given parent nor a remembered one there is nothing to stop, and the call does
    // nothing.
    if (!parent) parent = _parent.get();
    if (parent) (parent->attachment<Guides>().*kind).remove();
}

} // namespace

void arrow(Node& parent, Vec2 startPos, Vec2 endPos, double time) {
    Sprite* picture = begin(parent, &Guides::_arrowGuideImg, "common/guide/arrow.png", startPos);
    if (!picture) return;
    // The two fades need 0.3 s, and a shorter time would make the delay between them negative. A
    // time of 0.2 becomes 0.4, split into 0.15, 0.1 and 0.15.
    if (time <= 2 * kArrowFadeSeconds) time = kShortestGlide;
    const Step glimpse =
        A::line({A::fadeIn(kArrowFadeSeconds), A::delay(time - 2 * kArrowFadeSeconds), A::fadeOut(kArrowFadeSeconds)});
    picture->rotate(270 - zv::UPoint::quadAngle(startPos, endPos)).opacity(0);
    // The fades fill exactly the time of the glide, so the arrow is invisible whenever it is put
    // back to its start. A round lasts 3 s plus `time`.
    loop(*picture, {A::delay(1), A::place(startPos), A::union_({glimpse, A::moveTo(time, endPos)}), A::delay(2)});
}

void stopArrow(Node* parent) {
    stop(parent, &Guides::_arrowGuideImg);
}

void finger(Node& parent, Vec2 startPos, Vec2 endPos, double time, double spaceTime, bool isImmediately) {
    Sprite* picture = begin(parent, &Guides::_fingerGuideImg, D::numbered(kFingerFrames, 1), startPos);
    if (!picture) return;
    const Vec2 from = startPos + kTipToMiddle;
    const Vec2 to = endPos + kTipToMiddle;
    // A `spaceTime` of 2 gives 1 s before and 1 s after, or 0 and 2 with `isImmediately`; the
    // round is equally long either way.
    const double before = isImmediately ? 0 : spaceTime / 2;
    const Step press = A::image(kFingerFrames, 2, kFrameSeconds);
    picture->p(from).opacity(0);
    // The trail starts after the press with the same points and time as the finger's move, which
    // keeps the two together, and it is deleted before the finger lifts.
    loop(*picture, {A::delay(before), A::place(from), A::fadeIn(0.3), press,
                    A::fn([&parent, from, to, time] { motionStreakAct(parent, from, to, time); }), A::moveTo(time, to),
                    A::fn([&parent] { deleteMotionStreak(&parent); }), A::reverse(press), A::fadeOut(0.5),
                    A::delay(spaceTime - before)});
}

void stopFinger(Node* parent) {
    stop(parent, &Guides::_fingerGuideImg);
    // The trail is the parent's child and not the finger's, so a stop in the middle of a sweep has
    // to remove it separately.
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
    // The first step takes no time and undoes the growth of the round before.
    loop(*picture, {A::scaleTo(0, kLightShrink * scale), A::union_({A::fadeTo(0.25, 200), A::scaleTo(0.35, scale)}),
                    A::fadeOut(0.25), A::delay(0.15)});
}

void stopLight(Node* parent) {
    stop(parent, &Guides::_lightGuideImg);
}

void circle(Node& parent, Vec2 pos, double scale, CircleColor color, double time1, double time2) {
    // The number of the colour is part of the picture path, so Gold reads from
    // `common/guide/circle1`; new values need pictures to match.
    const std::string frames = "common/guide/circle" + std::to_string(static_cast<int>(color)) + "/1000";
    Sprite* picture = begin(parent, &Guides::_circleGuideImg, D::numbered(frames, 1), pos);
    if (!picture) return;
    const auto chime = [] { soundEffect::playEffect(kChime); };
    const Step ring = A::image(frames, kCircleFrames, kFrameSeconds);
    picture->scale(scale);
    // The last round left the picture faded out and twice as large, so each one resets it first.
    // The second chime comes after the first pass of 7 frames, 0.7 s in.
    loop(*picture, {A::delay(time1), A::fn([picture, scale, chime, first = D::numbered(frames, 1)] {
                        chime();
                        picture->display(first).opacity(255).scale(scale);
                    }),
                    A::union_({A::line({ring, A::fn(chime), ring, A::fadeOut(0.25)}), A::scaleTo(1.5, 2 * scale)}),
                    A::delay(time2)});
}

void stopCircle(Node* parent) {
    stop(parent, &Guides::_circleGuideImg);
}

void stopGuide() {
    // No parent is passed, so all three act on the parent of the latest hint; hints on other
    // parents go on.
    stopArrow();
    stopFinger();
    stopLight();
}

} // namespace kelvora::fracture::FractureCommonGuide
