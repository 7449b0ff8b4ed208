/*
 * Runs the window's part of the wash as a popup: foam is laid on the glass, the dirt fades as the
 * foam goes, and a wiper finishes the work before the popup closes and the body phase starts. The
 * bubble table ties the steps together. Its size tells when there is enough foam, and the count
 * noted at that moment is what the cleaning is later measured against.
 */
#include "kelvora/app/car/node/Window.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/CreateNode.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/T.hpp"
#include "duredirodoz/Tool.hpp"
#include "engine/scene/ClippingNode.hpp"
#include "kelvora/app/car/node/Bubble.hpp"
#include "kelvora/app/car/node/WindowDetergent.hpp"
#include "kelvora/com/play/Popups.hpp"

namespace kelvora::car {
namespace {

constexpr double kPartScale = 0.95;

constexpr const char* kWiperSound = "sfx29803112";
constexpr Color kDimColor{38, 42, 84};
constexpr popups::Style kStyle{.openSound = "sfx29803103",
                               .closeSound = "sfx29803104",
                               .openSeconds = 0.5,
                               .closeSeconds = 0.48,
                               .undimSeconds = 0.2,
                               .dimOpacity = 200};

// A box centred across the window, given by the height of its lower edge and its size. The three
// stand on each other without gaps, 60 + 145 = 205 and 205 + 90 = 295, and get narrower towards
// the top.
struct FoamZone {
    double bottom;
    Size size;
};
constexpr FoamZone kFoamZones[] = {{60, {560, 145}}, {205, {510, 90}}, {295, {470, 85}}};
constexpr double kFoamSpacing = 40;
constexpr std::size_t kFullFoam = 55;
constexpr std::size_t kEnoughFoam = 50;

constexpr Vec2 kDropPlaces[] = {{418, 249}, {227, 263}, {330, 261}};
constexpr Vec2 kDropSlide{0, -130};
constexpr double kDropGapSeconds = 1;
constexpr double kDropSeconds = 2;
constexpr double kDropFadeSeconds = 20 * A::kFrame;

constexpr int kWiperFrames = 5;
constexpr double kWiperFrameSeconds = 5 * A::kFrame;
constexpr double kFinishSeconds = 2;

} // namespace

// The clipping node has to come before the window, the dirt, the wiper and the drops, which are
// all hung into it.
void Window::onRender() {
    loadFrame();
    loadClippingNode();
    loadWindow();
    loadDirty();
    loadHelpNode();
    loadWiper();
    loadWaterDrop();
    loadMask();
}

void Window::loadFrame() {
    D::img("car/window/frame.png").to(*this, 10).p(centre()).scale(kPartScale);
}

void Window::loadClippingNode() {
    auto glass = D::img(_imgName);
    glass->anchor(0, 0);
    _clip = make<ClippingNode>(std::move(glass), ClipRule{.alphaThreshold = 0.5}).to(*this).contentSize(contentSize());
}

void Window::loadWindow() {
    D::img("car/window/car/1_1.png").to(*_clip).p(centre() + Vec2{0, 10}).scale(kPartScale);
}

void Window::loadDirty() {
    _dirty = D::img("car/window/car/1_2.png").to(*_clip).p(330, 220).scale(kPartScale);
}

void Window::loadHelpNode() {
    for (const auto& [bottom, size] : kFoamZones) {
        _helpNodes.emplace_back(Tool::loadHelpRect(*this, {cw() / 2, bottom}, size, 1, {0.5, 0}).opacity(0));
    }
}

void Window::loadWiper() {
    _wiper = D::img("car/window/wiper/1.png").to(*_clip, 5).p(321, 193).scale(kPartScale);
}

// The first drop comes at once and then one every second. As each slides for 2 s, about two are
// under way at a time.
void Window::loadWaterDrop() {
    _waterDropTimer = cycle({A::fn([this] { addWaterDrop(); }), A::delay(kDropGapSeconds)});
}

// The places are taken in turn, the fourth drop starting at the first place again. A drop starts
// unseen and shows only when dirtyCleaning() next sets the opacity. It leaves the table before its
// node is removed.
void Window::addWaterDrop() {
    const Vec2 place = kDropPlaces[_waterDropsMade++ % std::size(kDropPlaces)];
    Node& drop = D::img("car/window/water.png").to(*_clip, 5).p(place).scale(0.5).opacity(0);
    _waterDropTb.emplace_back(drop);
    drop.line({A::moveBy(kDropSeconds, kDropSlide), A::fn([this, &drop] { T::removeOrder(_waterDropTb, &drop); }),
               A::remove()});
}

void Window::loadMask() {
    _mask = Tool::loadHelpRect(_layer, {0, 0}, V.size(), kDepth - 1, {0, 0}).color(kDimColor).opacity(0);
}

void Window::enterStage() {
    popups::open(*this, *_mask, kStyle, [this] { _layer.loadWindowDetergent(); });
}

void Window::outStage() {
    popups::close(*this, *_mask, kStyle, [this] {
        // Set before startGame(), so that the game goes on with the body phase.
        _layer._stageIndex = MainLayer::kBodyPhase;
        _layer.startGame();
    });
}

// Adds at most one bubble per call, at the nozzle, if that lies in a foam zone and no bubble is
// nearer than 40; one at exactly 40 does not block it. The call that adds the 55th bubble still
// returns false, and the next one reports that the glass is full.
bool Window::loadBubbleEmptyRect() {
    if (isfinishAddBubble(kFullFoam)) return true;
    const Vec2 nozzle = _layer._windowDetergent->aim();
    const auto holdsNozzle = [&](const Ref<Node>& zone) { return Tool::isTouchInside(*zone, nozzle); };
    const auto isInTheWay = [&](const Ref<Bubble>& bubble) {
        return PT::distance(bubble->worldpoint(), nozzle) < kFoamSpacing;
    };
    if (std::ranges::any_of(_helpNodes, holdsNozzle) && std::ranges::none_of(_bubbleTb, isInTheWay)) loadBubble(nozzle);
    return false;
}

// Asks for 50 bubbles, fewer than the 55 at which loadBubbleEmptyRect() stops adding.
bool Window::touchedJudge() {
    return isfinishAddBubble(kEnoughFoam);
}

// Notes the count only on success. dirtyCleaning() divides by it, so one of the two callers must
// have returned true before any cleaning starts.
bool Window::isfinishAddBubble(std::size_t enough) {
    if (_bubbleTb.size() < enough) return false;
    _bubbleNum = _bubbleTb.size();
    return true;
}

void Window::loadBubble(Vec2 world) {
    _bubbleTb.emplace_back(createNode<Bubble>(_layer, toLocal(world)).to(*this, 100));
}

// Expects to be called after bubbles have left the table. With 20 of 50 left, the dirt's opacity
// is 255 x 20 / 50 = 102 and that of the drops 153. With none left the dirt is at 0, the drops at
// 255, and the window counts as clean.
void Window::dirtyCleaning() {
    const double dirt = 255.0 * static_cast<double>(_bubbleTb.size()) / static_cast<double>(_bubbleNum);
    _dirty->opacity(std::floor(dirt));
    changeWaterDropOpacity(std::floor(255 - dirt));
    if (!_bubbleTb.empty()) return;
    _isClean = true;
    removeDirty();
}

void Window::changeWaterDropOpacity(double opacity) {
    for (const auto& drop : _waterDropTb) drop->opacity(opacity);
}

void Window::finishShow() {
    playWiperAnimation();
    P::newParticle("chechuangjili", centre()).to(*_clip, 10);
    plan([this] { outStage(); }, kFinishSeconds);
}

void Window::playWiperAnimation() {
    soundEffect::playEffect(kWiperSound);
    waterDropOut();
    const Step sweep = A::image("car/window/wiper/", kWiperFrames, kWiperFrameSeconds);
    // Two rounds of there and back make 4 sweeps of 5 pictures, each shown for 5 frames: 100
    // frames in all.
    _wiper->cycle({sweep, A::reverse(sweep)}, 2);
}

// The timer is stopped first, or it would go on adding drops to the emptied table. Emptying the
// table at once also keeps later opacity changes away from drops that are fading out.
void Window::waterDropOut() {
    _waterDropTimer.stop();
    for (const auto& drop : std::exchange(_waterDropTb, {})) drop->line({A::fadeOut(kDropFadeSeconds), A::remove()});
}

} // namespace kelvora::car
