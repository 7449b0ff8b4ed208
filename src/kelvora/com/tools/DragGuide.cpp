/*
 * Shows a looping hint of a drag from a finger, a trail of light and, if asked for, a dark mask
 * with a hole. The three are separate nodes whose references are kept in the layer's `Parts`, next
 * to the action that waits to show them. Each loader does nothing while its own part still stands,
 * so a guide with new positions needs `removeDragGuide` first.
 */
#include "kelvora/com/tools/DragGuide.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "engine/scene/MotionStreak.hpp"
#include "kelvora/com/tools/Nodes.hpp"

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

constexpr const char* kFingerFrames = "common/dragguide/";
constexpr const char* kHole = "common/dragguide/hole.png";
/// From the fingertip to the middle of the glove.
constexpr Vec2 kFingerShift{25, -20};
constexpr double kPressSeconds = 0.3;
constexpr double kMaskOpacity = 220;

struct Parts {
    Action _dragGuideDelayAct;
    Ref<Node> _fingerDrag;
    Ref<Node> _guideStreak;
    Ref<Node> _guideClip;
    Ref<Node> _guideHole;
};

/// What finger and trail both do after the press, so that they keep step.
Step dragAndReturn(Vec2 from, Vec2 to) {
    // The jump back to the start is made while hidden. The pause of 0.5 seconds is as long as the
    // trail takes to fade.
    return A::line({A::moveTo(1, to), A::hide(), A::moveTo(0.001, from), A::delay(0.5), A::show()});
}

} // namespace

void loadDragGuide(const DragGuide& guide) {
    const auto show = [guide] {
        if (guide.isMask) loadGuideMask(guide.main, guide.maskPos.value_or(guide.pos1), guide.z);
        loadGuideStreak(guide.main, guide.pos1, guide.pos2, guide.z);
        loadDragFinger(guide.main, guide.pos1, guide.pos2, guide.z);
    };
    // The plan holds a copy of the guide, so the caller's may be gone by then; `main` in it is
    // still a reference.
    guide.main.attachment<Parts>()._dragGuideDelayAct.replace(guide.main.plan(show, guide.time));
}

void removeDragGuide(Node& main) {
    auto& parts = main.attachment<Parts>();
    // The wait is stopped too, or a guide removed early would still appear later.
    parts._dragGuideDelayAct.stop();
    for (auto* part : {&parts._fingerDrag, &parts._guideStreak, &parts._guideClip, &parts._guideHole}) part->remove();
}

void loadDragFinger(Node& main, Vec2 pos1, Vec2 pos2, double z) {
    auto& finger = main.attachment<Parts>()._fingerDrag;
    if (finger) return;
    finger = D::img(D::numbered(kFingerFrames, 1)).to(main, z).p(pos1 + kFingerShift).scale(1.3);
    finger->cycle(
        {A::image(kFingerFrames, 3, kPressSeconds / 3), dragAndReturn(pos1 + kFingerShift, pos2 + kFingerShift)});
}

void loadGuideStreak(Node& main, Vec2 pos1, Vec2 pos2, double z) {
    auto& streak = main.attachment<Parts>()._guideStreak;
    if (streak) return;
    const StreakStyle style{.fadeSeconds = 0.5, .minSegment = 1, .width = 20, .color = COLOR3_WHITE};
    streak = make<MotionStreak>("common/dragguide/light.png", style).to(main, z).p(pos1);
    // This delay stands for the finger's three press frames of 0.1 seconds each. With it both
    // loops last 1.801 seconds and stay together.
    streak->cycle({A::delay(kPressSeconds), dragAndReturn(pos1, pos2)});
}

void loadGuideMask(Node& main, Vec2 position, double z) {
    auto& parts = main.attachment<Parts>();
    if (parts._guideClip) return;
    // The hole picture is used twice at one place: shown here as dark as the plate, and below as
    // the stencil that cuts the plate.
    parts._guideHole = D::img(kHole).to(main, z).p(position).opacity(kMaskOpacity);
    auto stencil = D::img(kHole);
    stencil->p(position);
    parts._guideClip = loadHoleClip(main, std::move(stencil), z);
    // With the extra scale the plate is about 3.3 screens wide, from 1.15 screens left of the edge
    // to 1.15 right of it.
    Node& dark = Tool::loadMask({3 * V.w + 2, 1.2 * V.h}, COLOR3_BLACK, kMaskOpacity).to(*parts._guideClip);
    dark.anchor(0.5, 0).p(V.w_2, 0).scaleX(1.1);
}

} // namespace kelvora::DispensaryTools
