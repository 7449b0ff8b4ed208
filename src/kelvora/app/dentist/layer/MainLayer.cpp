/*
 * Runs a dental treatment step by step, with startGame choosing what to set up from the current
 * step. The tools report world points; the layer passes them to the cavity or the teeth, and a
 * finished step sends its tool away with a callback that sets the next step and calls startGame
 * again. Drilling to curing take place in the magnifier, which closes before the polishing, done
 * on the mouth itself. A quick start first rebuilds what the skipped steps would have left behind.
 */
#include "kelvora/app/dentist/layer/MainLayer.hpp"

#include "duredirodoz/PT.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/U.hpp"
#include "kelvora/app/dentist/node/DisinfectGun.hpp"
#include "kelvora/app/dentist/node/DrillMachine.hpp"
#include "kelvora/app/dentist/node/FillGun.hpp"
#include "kelvora/app/dentist/node/GlassWindow.hpp"
#include "kelvora/app/dentist/node/LightGun.hpp"
#include "kelvora/app/dentist/node/Polisher.hpp"
#include "kelvora/app/dentist/node/WaterGun.hpp"
#include "kelvora/app/dentist/node/XRay.hpp"
#include "kelvora/app/dentist/scene/DentistScene.hpp"

namespace kelvora::dentist {
namespace {

// The mask lies above the room and below the magnifier, so it darkens the one and not the other.
// Tools are above both.
constexpr double kMaskZ = 1000;
constexpr double kGlassZ = 1100;
constexpr double kEarlyToolZ = 2000;
constexpr double kToolZ = 2200;
constexpr double kXRayZ = 3000;

constexpr Vec2 kEnlargeOffset{300, 100};
constexpr double kEnlargeScale = 1.1;
constexpr double kSmallScale = 0.8;
/// The room darkens behind the lens.
constexpr Color kMaskColor{0, 0, 0};
constexpr double kMaskOpacity = 180;

constexpr double kWashReach = 20;
/// The last crumbs need not be hunted down.
constexpr int kCrumbsLeftWhileSpraying = 1;
constexpr int kCrumbsLeftAtRelease = 2;
/// A stroke that ends this near to the middle of a tooth is on it.
constexpr double kToothReach = 90;

} // namespace

// The cast is to a reference, so a scene that is not a DentistScene throws std::bad_cast here.
MainLayer::MainLayer(SecondScene& scene)
    : BaseSecondLayer(scene), _isQuick(dynamic_cast<const DentistScene&>(scene)._isQuick) {}

// What stands in the scene

void MainLayer::onRender() {
    BaseSecondLayer::onRender();
    // The backdrop must exist before the mouth, which is placed in it.
    loadBg();
    loadMouth();
    loadFilmExam();
    loadGlassWindow();
}

void MainLayer::loadBg() {
    _emptyBg = make<Backdrop>().to(*this);
    _emptyBg->bindTouch();
    U::loadBg("dentist/bg.png").to(*_emptyBg);
    _emptyBg->_chair = D::img("dentist/chair.png").to(*_emptyBg).p(V.w_2, 190 + Y_OFFSET);
}

void MainLayer::loadMouth() {
    _mouth = make<Mouth>(*this).to(*_emptyBg).p(V.w_2, 216 + Y_OFFSET);
    _role = _mouth->face();
    _scale = _role->scale();
}

void MainLayer::loadFilmExam() {
    _xRay = make<XRay>(*this).to(*this, kXRayZ).p(1750 + X_OFFSET, -30 + Y_OFFSET);
}

void MainLayer::loadGlassWindow() {
    // Made at scale 0, so that the cavity can be reached and filled before the magnifier is shown,
    // as the drill step does.
    _glassWindow = make<GlassWindow>(*this).to(*this, kGlassZ).p(V.w_2, V.h_2 - 50).scale(0);
}

ToothCavity* MainLayer::getToothCavity() const {
    return _glassWindow ? &_glassWindow->toothCavity() : nullptr;
}

template <class Prop>
Prop& MainLayer::loadTool(double z) {
    Prop& tool = make<Prop>(*this).to(*this, z);
    tool.p(850 + X_OFFSET, -100);
    return tool;
}

void MainLayer::loadDrillMachine() {
    _drillMachine = loadTool<DrillMachine>(kEarlyToolZ);
    _drillMachine->enter();
}

void MainLayer::loadDisinfectGun() {
    _disinfectGun = loadTool<DisinfectGun>(kEarlyToolZ);
    _disinfectGun->enter();
}

void MainLayer::loadWaterGun() {
    _waterGun = loadTool<WaterGun>(kToolZ);
    _waterGun->enter();
}

void MainLayer::loadFillGun() {
    _fillGun = loadTool<FillGun>(kToolZ);
    _fillGun->enter();
}

void MainLayer::loadLightGun() {
    _lightGun = loadTool<LightGun>(kToolZ);
    _lightGun->enter();
}

void MainLayer::loadPolisher() {
    // Unlike the other tools it does not enter here; polisherToothStart brings it in after the
    // guide.
    _polisher = loadTool<Polisher>(kToolZ);
}

// Views

void MainLayer::viewChange(Node& node, Vec2 offset, double scl, Callback fn) {
    // Scaling and moving run together for half a second, and the callback follows. The offset is
    // relative, so going back takes the opposite one.
    node.line(
        {A::easing(A::sineInOut, A::union_({A::scaleTo(0.5, scl), A::moveBy(0.5, offset)})), A::fn(std::move(fn))});
}

void MainLayer::viewMouth(Vec2 offset, double scl, Callback callBack) {
    // The chair grows about the mouth's middle, as if it were drawn with the patient, so that the patient stays in it.
    Sprite& chair = *getBackgroundLayer()._chair;
    // From the starting layout, going from scale 1 to 1.1 gives a growth of 1.1. The chair is 26
    // lower than the mouth, so it moves by 100 - 2.6 = 97.4 upwards while the mouth moves by 100.
    const double growth = scl / _mouth->scale();
    viewChange(chair, offset + (chair.point() - _mouth->point()) * (growth - 1), chair.scale() * growth);
    viewChange(*_mouth, offset, scl, std::move(callBack));
}

void MainLayer::viewEnlarge(Callback callBack) {
    viewMouth(kEnlargeOffset, kEnlargeScale, std::move(callBack));
}

void MainLayer::viewLessen(Callback callBack) {
    viewMouth(-kEnlargeOffset, 1, std::move(callBack));
}

void MainLayer::smallView() {
    // The first call leaves the figure at 0.8 of its first scale, which is under 0.9, so a second
    // one returns here and the shifts below are not added again.
    if (_role->scale() < 0.9 * _scale) return;
    _role->scale(kSmallScale * _scale).py(_role->py() - 50);
    _mouth->scale(kSmallScale).py(_mouth->py() - 50);
    Sprite& chair = *getBackgroundLayer()._chair;
    chair.scale(kSmallScale).py(chair.py() - 60);
    _xRay->mouthMove(kSmallScale);
}

void MainLayer::createMask() {
    if (_mask) return;
    _mask = U::loadNodeMask({.contentSize = {V.w + 4, V.h + 4}, .color = kMaskColor, .opacity = 0})
                .to(*this, kMaskZ)
                .p(V.centre());
    _mask->one(A::fadeTo(0.5, kMaskOpacity));
}

void MainLayer::removeMask() {
    if (_mask) _mask->line({A::fadeTo(0.5, 0), A::remove()});
    // The reference goes at once while the node is still fading, so a createMask during the fade
    // makes a new mask.
    _mask.reset();
}

// The run of the steps

void MainLayer::startGame() {
    if (std::exchange(_isQuick, false)) catchUp();

    ToothCavity* cavity = getToothCavity();
    switch (treatment()) {
    case Treatment::XRay: _xRay->enter(); break;
    case Treatment::Drill:
        cavity->loadCavity();
        // The drill waits for two things in turn: the magnifier's entrance, then the guide to the
        // hole.
        _glassWindow->enter([this] { getToothCavity()->holeGuide([this] { loadDrillMachine(); }); });
        break;
    case Treatment::Disinfect: loadDisinfectGun(); break;
    case Treatment::Rinse:
        if (cavity->fragments().empty()) scatterFragments();
        loadWaterGun();
        break;
    case Treatment::Fill: fillToothStart(); break;
    case Treatment::Cure: cavity->showAllView([this] { loadLightGun(); }); break;
    case Treatment::Polish:
        // Must come first, since the next call plans the entrance on the polisher itself.
        loadPolisher();
        polisherToothStart();
        break;
    }
}

void MainLayer::catchUp() {
    const Treatment first = treatment();
    // By the polishing step the magnifier has closed and the view is back to normal, so only the
    // hole is left to remove.
    if (first == Treatment::Polish) return toothHoleDisappear();

    viewEnlarge();
    // The drill step opens the magnifier itself.
    if (first == Treatment::Drill) return;

    _glassWindow->enter({}, true);
    ToothCavity& cavity = *getToothCavity();
    if (first == Treatment::Disinfect || first == Treatment::Rinse) cavity.showAllView();
    if (first == Treatment::Disinfect) cavity.loadBacteria();
    // Curing skips fillToothStart, so the material is loaded and filled in here. The fill step
    // needs nothing of the kind, as it loads its own.
    if (first == Treatment::Cure) {
        cavity.loadMaterial();
        cavity.createMaterialTexture(2);
        cavity.toothFillOver(1);
        cavity.toothFillOver(2);
    }
}

Callback MainLayer::goOnTo(Treatment next) {
    // The step changes when the callback runs, not when it is made, so treatment() still names the
    // old step while a tool is on its way out.
    return [this, next] {
        _stageIndex = static_cast<int>(next);
        startGame();
    };
}

// X-ray and drill

void MainLayer::finishXRay() {
    _xRay->quit([this] { cleanCavityStart(); });
}

void MainLayer::cleanCavityStart() {
    viewEnlarge([this] {
        soundEffect::playEffect("sfx29803066");
        // The drill step begins after two pulses, while the circle is still fading out.
        _mouth->addGuideCircle(999).line(
            {A::cycle({Mouth::guideCirclePulse()}, 2), A::fn(goOnTo(Treatment::Drill)), A::fadeOut(0.5), A::remove()});
    });
}

bool MainLayer::erasureCavity(Vec2 startPos, Vec2 endPos) {
    return getToothCavity()->erasureCavity(startPos, endPos);
}

void MainLayer::cleanCavityFinish() {
    _drillMachine->quit(goOnTo(Treatment::Disinfect));
    // The disinfect step loads only its gun, so the view and the bacteria have to be prepared
    // here; catchUp does the same for a quick start.
    getToothCavity()->showAllView();
    getToothCavity()->loadBacteria();
}

// Disinfect

void MainLayer::killBacteria(Vec2 point) {
    getToothCavity()->checkBacterium(point);
}

void MainLayer::killBacteriaFinish() {
    _disinfectGun->quit(goOnTo(Treatment::Rinse));
}

// Rinse

void MainLayer::scatterFragments() {
    for (const ToothConfig& tooth : getCavityConfig()) {
        // Each crumb starts up and to the left of its piece: a base of (100, 50) puts it at (20,
        // 130).
        for (const PieceConfig& piece : tooth.pieces) getToothCavity()->loadFragment(piece.basePos + Vec2{-80, 80});
    }
}

void MainLayer::washFragment(Vec2 point) {
    const ToothCavity* cavity = getToothCavity();
    if (!cavity || cavity->fragments().empty()) return;

    // Takes the first crumb in reach that still shows, so one call hides at most one, and crumbs
    // lying together go over several calls.
    const auto crumb = std::ranges::find_if(cavity->fragments(), [&](const Ref<Fragment>& each) {
        return !each->_isHided && PT::distance(each->worldpoint(), point) < kWashReach;
    });
    if (crumb != cavity->fragments().end()) {
        (*crumb)->hide();
        (*crumb)->_isHided = true;
        _waterGun->loadGreyParticle();
    }

    if (cavity->isOnTooth(point)) {
        // One emitter is kept and moved along while the jet is on a tooth; it is stopped when the
        // jet slips off.
        if (!_waterParticle) _waterParticle = emit("byshuidihualuo", *this, {}, kToolZ);
        _waterParticle->p(point.x, point.y - 10);
    } else {
        stopWaterParticle();
    }
    checkWashed(kCrumbsLeftWhileSpraying);
}

void MainLayer::stopWaterParticle() {
    stopEmitting(_waterParticle);
}

void MainLayer::waterCleanIsFinish() {
    // With two crumbs left the spraying goes on, but letting go of the gun ends the step.
    checkWashed(kCrumbsLeftAtRelease);
}

void MainLayer::checkWashed(int leftAtMost) {
    const ToothCavity* cavity = getToothCavity();
    // An empty list would count as nothing left and end the step at once, so it is turned away
    // first.
    if (!cavity || cavity->fragments().empty()) return;
    const auto left =
        std::ranges::count_if(cavity->fragments(), [](const Ref<Fragment>& each) { return !each->_isHided; });
    if (left <= leftAtMost) finishWash();
}

void MainLayer::finishWash() {
    // Touch goes off first, so that no further stroke reaches the gun as it leaves. The actions
    // are stopped before quit and not after, so that the stop cannot cut short the way out.
    _waterGun->turnTouchOff();
    _waterGun->stopAllActions();
    _waterGun->stopWaterAction();
    stopWaterParticle();
    getToothCavity()->dropFragments();
    getToothCavity()->showToothView(1);
    _waterGun->quit(goOnTo(Treatment::Fill));
}

// Fill and cure

void MainLayer::fillToothStart() {
    getToothCavity()->loadMaterial();
    getToothCavity()->holeLineGuide([this] { loadFillGun(); });
}

bool MainLayer::fillToothMaterial(Vec2 pos) {
    return getToothCavity()->fillMaterial(pos);
}

void MainLayer::finishFillTooth() {
    _fillGun->quit(goOnTo(Treatment::Cure));
}

void MainLayer::stopAllDryActions() {
    getToothCavity()->stopAllDryActions();
}

void MainLayer::toothHoleDisappear() {
    // The flag makes a repeated call harmless: the hole is removed once.
    if (!std::exchange(_isHoleDisappeared, true)) _mouth->removeToothHole();
}

void MainLayer::fillToothMaterialFinish() {
    stopAllDryActions();
    toothHoleDisappear();
    _lightGun->quit();
    const auto closeMagnifier = [this] {
        removeMask();
        // The closing is a chain: the magnifier leaves, then the view draws back, and polishing
        // begins only after that.
        _glassWindow->quit([this] { viewLessen(goOnTo(Treatment::Polish)); });
    };
    plan(closeMagnifier, 1);
}

// Polish

void MainLayer::polisherToothStart() {
    _mouth->yellowToothGuide();
    // The wait gives the guide on the yellow teeth time to be seen before the polisher comes in.
    _polisher->plan([this] { _polisher->enter(); }, 1.5);
}

void MainLayer::polishTooth(Vec2 startPos, Vec2 endPos) {
    DirtyTooth& teeth = _mouth->tooth();
    bool isOnTeeth = false;
    for (const Vec2 middle : teeth.toothHelpTb()) {
        // Only the end of the stroke is tested, against each tooth's middle in world points: 89
        // away is on the tooth, 90 is not. The loop goes on after a hit, so a stroke near two
        // middles polishes for both.
        if (PT::distance(teeth.toWorld(middle), endPos) >= kToothReach) continue;
        teeth.materialPolish(startPos, endPos);
        isOnTeeth = true;
    }
    isOnTeeth ? _polisher->playParticle() : _polisher->stopParticle();
    checkPolishFinish();
}

void MainLayer::checkPolishFinish() {
    _mouth->tooth().checkFinsih();
}

void MainLayer::polishToothFinish() {
    // Later calls return here, so the sound, the sparkle and the ending are not started twice.
    if (std::exchange(_isPolished, true)) return;
    _polisher->quit();
    soundEffect::playEffect("sfx29803086");

    ParticleSystem& sparkle = emit("yachitw", *this, {190 + X_OFFSET, 350 + Y_OFFSET});
    // The sparkle runs round a rectangle of 580 by 250 and ends where it began: right, down, left,
    // up, in 0.5 + 1/6 + 0.5 + 1/6, about 1.33 seconds. After 0.3 more it stops emitting. The
    // ending below is timed on its own and does not wait for it.
    sparkle.line({A::moveBy(0.5, {580, 0}), A::moveBy(1.0 / 6, {0, -250}), A::moveBy(0.5, {-580, 0}),
                  A::moveBy(1.0 / 6, {0, 250}), A::delay(0.3), A::fn([&sparkle] { sparkle.stopSystem(); })});
    plan([this] { finishIncentive(); }, 1);
}

} // namespace kelvora::dentist
