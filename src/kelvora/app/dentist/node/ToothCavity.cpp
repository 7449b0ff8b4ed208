/*
 * Takes two teeth through drilling, germs, filling and drying, and tells the layer when each of
 * these is done. loadCavity, loadBacteria and loadMaterial set up their stages and come before the
 * calls that work on them. Decay, Colony and ToothMask do the detailed work, while the code here
 * tracks the current tooth and moves the view to the next. Drilling and filling each have their
 * own tooth index and a flag that refuses work between teeth.
 */
#include "kelvora/app/dentist/node/ToothCavity.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/RD.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/TH.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"

namespace kelvora::dentist {
namespace {

constexpr Size kSize{1104, 1147.5};
constexpr double kViewSeconds = 0.5;

constexpr double kHoleZ = 100;
constexpr double kMaskZ = 500;
constexpr double kCrumbZ = 600;
constexpr double kFinishZ = 2222;
constexpr double kGuideZ = 3000;

constexpr auto kGuideSound = "sfx29803066";
constexpr int kCrumbsPerPiece = 3;

// Two rounds of 0.3 + 0.3 seconds make 1.2 in all, so the decay and the outline, started together
// in holeGuide, also end together.
Step blinkTwice(double opacity, double backTo) {
    return A::cycle({A::fadeTo(0.3, opacity), A::fadeTo(0.3, backTo)}, 2);
}

} // namespace

ToothCavity::ToothCavity(MainLayer& layer) : _layer(layer) {
    contentSize(kSize).bindTouch();
}

void ToothCavity::onRender() {
    D::img("dentist/fill/cavity/bg.png").to(*this).p(centre()).scale(1 / 0.89);
    for (const ToothConfig& config : getCavityConfig()) {
        Sprite& hole =
            D::img(D::numbered("dentist/fill/cavity/hole/", config.index)).to(*this, kHoleZ).p(config.holePos);
        _toothTb.emplace_back(make<ToothMask>(config, *_layer, hole, [this] { countDriedTooth(); }).to(*this, kMaskZ));
    }
}

void ToothCavity::showToothView(int index, Callback callBack) {
    soundEffect::playEffect("sfx29803080");
    moveView(_toothPosTb.at(index - 1), _enlargeSize, std::move(callBack));
}

void ToothCavity::showAllView(Callback callBack) {
    soundEffect::playEffect("sfx29803081");
    moveView(_showAllPos, _lessenSize, std::move(callBack));
}

void ToothCavity::moveView(Vec2 position, double scale, Callback callBack) {
    line({A::union_({A::moveTo(kViewSeconds, position), A::scaleTo(kViewSeconds, scale)}), A::fn(std::move(callBack))});
}

bool ToothCavity::isOnTooth(Vec2 pos) const {
    return std::ranges::any_of(_toothTb, [&](const Ref<ToothMask>& mask) { return TH::isTouchInside(*mask, pos); });
}

void ToothCavity::loadCavity() {
    for (const ToothConfig& config : getCavityConfig()) _decay.emplace_back(*this, config);
}

void ToothCavity::holeGuide(Callback callBack) {
    soundEffect::playEffect(kGuideSound);
    holeLineGuide();
    // The real decay is hidden so that only the copy is seen to blink; it comes back before the
    // copy is removed, which leaves no gap.
    _decay.front().setVisible(false);
    Sprite& decay = D::img("dentist/fill/cavity/cavity.png").to(*this, kGuideZ).p(333.7, 612.2);
    decay.line({blinkTwice(0, 255), A::fn([this] { _decay.front().setVisible(true); }), A::fn(std::move(callBack)),
                A::remove()});
}

void ToothCavity::holeLineGuide(Callback callBack) {
    soundEffect::playEffect(kGuideSound);
    Sprite& outline = D::img("dentist/fill/cavity/cavityline.png").to(*this, kGuideZ).p(332.8, 611.2).opacity(0);
    outline.line({blinkTwice(255, 0), A::fn(std::move(callBack)), A::remove()});
}

bool ToothCavity::erasureCavity(Vec2 startPos, Vec2 endPos) {
    // The flag is set while the view moves on, and stays set after the last tooth, when
    // _cavityIndex is 3 and at(2) would throw.
    if (_drillFinish) return false;
    Decay& decay = _decay.at(_cavityIndex - 1);
    const Decay::Drilled drilled = decay.drill(startPos, endPos);
    if (drilled.brokenAt) loadFragment(*drilled.brokenAt);
    if (decay.isCleared()) finishErasure();
    // finishErasure may have raised the index: the hit that clears tooth 1 returns true, the one
    // that clears tooth 2 returns false.
    return drilled.hit && _cavityIndex <= kTeeth;
}

void ToothCavity::finishErasure() {
    _drillFinish = true;
    _decay.at(_cavityIndex - 1).setVisible(false);
    emit("dayajili", *this, {100, 100}, kFinishZ);
    if (++_cavityIndex <= kTeeth) {
        showToothView(_cavityIndex);
        plan([this] { _drillFinish = false; }, 1);
    } else {
        plan([this] { _layer->cleanCavityFinish(); }, 1);
    }
}

void ToothCavity::loadFragment(Vec2 pos) {
    for (int count = 0; count < kCrumbsPerPiece; ++count) {
        Fragment& crumb =
            make<Fragment>(D::numbered("dentist/fill/cavity/fragment/f", RD::number(1, 3))).to(*this, kCrumbZ);
        crumb.p(pos + Vec2{RD::number(-10, 10), RD::number(-10, 10)});
        crumb.one(A::jumpBy(0.3, {RD::number(-100, 100), RD::number(-150, 50)}, 100));
        _fragments.emplace_back(crumb);
    }
}

void ToothCavity::dropFragments() {
    for (const Ref<Fragment>& crumb : std::exchange(_fragments, {})) crumb->line({A::fadeTo(0.2, 0), A::remove()});
}

void ToothCavity::loadBacteria() {
    _colony.emplace(*this, [this] { _layer->killBacteriaFinish(); });
}

void ToothCavity::checkBacterium(Vec2 pos) {
    if (_colony) _colony->checkBacterium(pos);
}

void ToothCavity::loadMaterial() {
    _fillIndex = 1;
    createMaterialTexture(_fillIndex);
}

bool ToothCavity::fillMaterial(Vec2 pos) {
    return !_isFilled && tooth(_fillIndex).paint(pos);
}

void ToothCavity::checkFillIsFinsih() {
    if (tooth(_fillIndex).isPainted()) finishFill();
}

void ToothCavity::finishFill() {
    // The tooth still counts as painted during the pause before the next one, so a repeated check
    // ends here and cannot start the move to the next tooth twice.
    if (std::exchange(_isFilled, true)) return;
    tooth(_fillIndex).emitOver("tubuyaliaox", kFinishZ);
    soundEffect::playEffect("sfx29803079");
    toothFillOver(_fillIndex);

    if (_fillIndex == kTeeth) {
        plan([this] { _layer->finishFillTooth(); }, 0.5);
        return;
    }
    const auto beginNextTooth = [this] {
        createMaterialTexture(++_fillIndex);
        _isFilled = false;
    };
    // _fillIndex stays on the finished tooth until the last step, 3 seconds on. The view, asked
    // for after 2, needs half of the last second to arrive, and only then is painting let in
    // again.
    line({A::delay(2), A::fn([this] { showToothView(_fillIndex + 1); }), A::delay(1), A::fn(beginNextTooth)});
}

bool ToothCavity::materialDry(const Node& probe) {
    bool lit = false;
    // The |= calls materialDry on both masks even when the first is lit; with a short-circuiting
    // || the second would not learn that the light has left it, and would go on drying.
    for (const Ref<ToothMask>& mask : _toothTb) lit |= mask->materialDry(probe);
    return lit;
}

void ToothCavity::stopAllDryActions() {
    for (const Ref<ToothMask>& mask : _toothTb) mask->stopDrying();
}

void ToothCavity::countDriedTooth() {
    // Each mask reports once, so the count meets 2 a single time.
    if (++_dryFinishCount == kTeeth) _layer->fillToothMaterialFinish();
}

} // namespace kelvora::dentist
