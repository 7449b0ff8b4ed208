/*
 * Carries a mini-game from entry to exit. The scene supplies the start stage, the patient and the
 * place to return to; the stage node is built on render, but its game starts only when the curtain
 * has opened. Further stages are swapped behind a white mask. The phase guards the end: it moves
 * from playing to leaving, with a finishing step between when fireworks are played, and never goes
 * back.
 */
#include "kelvora/com/BaseSecondLayer.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/S.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/Tool.hpp"
#include "duredirodoz/U.hpp"
#include "duredirodoz/zv/GameBase.hpp"
#include "host/life/LifeTool.hpp"
#include "host/roles/Cast.hpp"
#include "host/roles/Role.hpp"
#include "host/services/EventStats.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "kelvora/com/StageNode.hpp"

namespace kelvora {
namespace {

constexpr double kWhiteMaskZ = 9'990'000;
constexpr double kFireworksScale = 1.2;

/// "VisionScene" gives "vision".
std::string secondNameOf(const Scene& scene) {
    // With no "Scene" in the name, `rfind` gives npos and the whole name is kept.
    return S::lowerFirst(scene.name.substr(0, scene.name.rfind("Scene")));
}

} // namespace

BaseSecondLayer::BaseSecondLayer(SecondScene& scene)
    : Layer(scene), _secondName(secondNameOf(scene)), _stageIndex(scene._stageIndex),
      _rootNodePoint(scene._rootNodePoint), _floorIndex(scene._floorIndex), _roleInfo(scene._roleInfo) {}

void BaseSecondLayer::onRender() {
    loadStage();
}

void BaseSecondLayer::onEnterTransitionFinish() {
    onEnterEvent();
    // Touch and the start wait for the curtain, so nothing can be played while it still covers the
    // stage.
    getScene()->getButtonLayer().openCurtain([this] {
        bindTouch();
        onStart();
    });
}

void BaseSecondLayer::onExitTransitionStart() {
    Tool::removeAllCache();
}

void BaseSecondLayer::onEnterEvent() {
    eventStats::recordSecondTimeStart(_secondName);
    sound::playMusicBackground01003();
    SecondManage::get().IS_SECOND_BACK = true;
}

void BaseSecondLayer::onStart() {
    // The node is null for a game that lists no stages.
    if (_stageNode) _stageNode->gameStart();
}

// Stages

std::optional<std::string> BaseSecondLayer::getStage() const {
    const auto stages = getStageList();
    // The index counts from 1: with three stages, 1 to 3 are valid, while 0 and 4 give nothing. An
    // empty list gives nothing for any index.
    if (_stageIndex < 1 || _stageIndex > std::ssize(stages)) return std::nullopt;
    return stages[_stageIndex - 1].name;
}

std::optional<std::string> BaseSecondLayer::getNextStage() {
    // The step is kept even past the end: from 3 of 3 the index becomes 4 and the result is empty.
    ++_stageIndex;
    return getStage();
}

void BaseSecondLayer::loadStage(std::optional<std::string> name) {
    if (!name) name = getStage();
    // A game without stages ends here, which makes the call from `onRender` harmless for it.
    if (!name) return;
    _stageNode.remove();
    _stageNode = createStageNode(name).to(*this);
    _stageNode->contentSize(V.size()).anchor(0.5, 0).p(V.cw, 0);
    _stage = *name;
}

Owned<StageNode> BaseSecondLayer::createStageNode(std::optional<std::string> name) {
    if (!name) name = getStage();
    for (const Stage& stage : getStageList()) {
        if (stage.name == name) return stage.create(*this);
    }
    // Reached for a name that is not in the list, and also when no name was given and the index is
    // out of range.
    throw std::logic_error(_secondName + " has no stage '" + name.value_or("") + "'");
}

void BaseSecondLayer::loadNextStage() {
    const auto next = getNextStage();
    // After the last stage nothing is loaded and nothing ends by itself; the finish has to be
    // called separately.
    if (!next) return;
    // The nodes are exchanged only at full white, and the new stage starts only after the mask has
    // faded, so the change itself is not seen.
    enterWhiteMask([this, next] {
        loadStage(next);
        quitWhiteMask([this] { onStart(); });
    });
}

Node& BaseSecondLayer::whiteMask() {
    if (!_whiteMask) {
        const U::Mask white{.contentSize = V.size(), .color = COLOR3_WHITE, .opacity = 0};
        // Made on first use and then kept for later changes. It hangs on the scene, not on the
        // stage node, so it survives the exchange beneath it.
        _whiteMask = U::loadNodeMask(white).to(*getScene(), kWhiteMaskZ).p(V.w_2, V.h_2);
    }
    return *_whiteMask;
}

void BaseSecondLayer::enterWhiteMask(Callback done, double seconds) {
    whiteMask().line({A::easing(A::sineOut, A::fadeIn(seconds)), A::fn(std::move(done))});
}

void BaseSecondLayer::quitWhiteMask(Callback done, double seconds) {
    whiteMask().line({A::easing(A::sineIn, A::fadeOut(seconds)), A::fn(std::move(done))});
}

// The end

void BaseSecondLayer::finishIncentive() {
    if (isEnding()) return;
    // Set before the fireworks, so a second call or a press of the back button during them is
    // turned away.
    _phase = Phase::Finishing;
    getScene()->getButtonLayer().putBackControlAway();
    incentiveParticle([this] { backHospital(true); });
}

void BaseSecondLayer::incentiveParticle(Callback done) {
    soundEffect::playEffect("sfx26152126");
    const auto launch = [this](const char* name, double z, double x) {
        ParticleSystem& fireworks = Tool::createParticle(name, *this, false);
        fireworks.z(z).p(x, 0).scale(kFireworksScale);
        fireworks.line({A::delay(2), A::fn([&fireworks] { fireworks.stopSystem(); }), A::delay(1), A::remove()});
    };
    launch("bx_lihua1", 500, 0);
    launch("bx_lihua2", 9999, V.w);
    // Half a second longer than the fireworks, which emit for two seconds and are removed after a
    // third.
    plan(std::move(done), 3.5);
}

void BaseSecondLayer::backHospital(bool isFinish) {
    // Once the fireworks have begun the badge is the child's: only their own end may leave.
    if (_phase == Phase::Leaving || (_phase == Phase::Finishing && !isFinish)) return;
    // Set before the curtain starts to close, so another call during the closing cannot enter the
    // hospital twice.
    _phase = Phase::Leaving;
    HospitalSceneParams params{.nowIndex = _floorIndex, .nowBgPoint = _rootNodePoint};
    // The name is filled in only for a finish; leaving early hands over the place to return to
    // without it.
    if (isFinish) params.finishSecondName = _secondName;
    // The parameters are captured by value because the callback runs after this method has
    // returned.
    getScene()->getButtonLayer().closeCurtain([params] {
        eventStats::recordSecondTimeEnd();
        zv::GameBase::get().enterScene("hospital", params);
    });
}

bool BaseSecondLayer::beginSceneChange() {
    if (isEnding()) return false;
    // Claims the exit without closing the curtain or entering a scene; a caller that gets true has
    // to do the change itself, since `backHospital` now does nothing.
    _phase = Phase::Leaving;
    return true;
}

// The patient

Role& BaseSecondLayer::createRole(Node& parent, Vec2 position) const {
    // A cast to a reference throws `std::bad_cast` if the entry builds something other than a
    // role.
    auto& role = dynamic_cast<Role&>(LifeTool::loadUIAndChild(*_roleInfo, parent));
    role.p(position);
    return role;
}

Owned<Sprite> BaseSecondLayer::createHead() const {
    return D::img("common/role_head/" + _roleInfo->params.text("name") + ".png");
}

std::string BaseSecondLayer::getRoleSkin() const {
    const std::string skin = _roleInfo->params.text("skinColor", "white");
    return skin == "yellow" || skin == "black" ? skin : "white";
}

std::string BaseSecondLayer::getRoleHands() const {
    const std::string name = _roleInfo->params.text("name");
    const host::CastMember* member = host::findCastMember(name);
    // Falls back to the skin both for a name that is not in the cast and for a member of another
    // category.
    return member && member->category == host::RoleCategory::Kv ? name : getRoleSkin();
}

Color BaseSecondLayer::getRoleSkinColor() const {
    const std::string skin = getRoleSkin();
    if (skin == "yellow") return {252, 199, 170};
    if (skin == "black") return {152, 87, 58};
    return {254, 238, 213};
}

} // namespace kelvora
