#include "kelvora/app/hospital/layer/MainLayer.hpp"

#include "duredirodoz/zv/GameBase.hpp"
#include "host/ButtonColumn.hpp"
#include "host/popup/ScreenIcons.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/building/S_elevator.hpp"
#include "kelvora/app/hospital/node/floors/Floor.hpp"
#include "kelvora/app/hospital/node/phone/Phone.hpp"
#include "kelvora/app/hospital/node/popup/MicroscopePopup.hpp"
#include "kelvora/app/hospital/node/popup/PopupElevator.hpp"
#include "kelvora/app/hospital/scene/HospitalScene.hpp"
#include "kelvora/com/BadgeUi.hpp"
#include "kelvora/com/SecondManage.hpp"

namespace kelvora::hospital {
namespace {

/// The floor x at which a run begins: the reception, with the lift and the desk in view.
constexpr double kReceptionX = 1850;
/// From the top of the screen to the middle of the phone.
constexpr double kPhoneInset = 68;

constexpr double kIconsDepth = 20;
constexpr double kPopupDepth = 50;
/// In the world: in front of all that stands on the floor, and of its darkness.
constexpr double kFalseFloorDepth = 200;

constexpr double kFurnishSeconds = 0.35;
constexpr double kShowLiftSeconds = 0.8;

/// A floor as it is seen from a ride: the rooms, and the lift if asked, without what stands in them.
Node& loadBareFloor(int floor, Node& parent, double z, bool withLift = true) {
    Node& bare = make<Node>().to(parent, z);
    makeFloor(floor)->loadNodes(bare);
    if (withLift) S_elevator::loadLikeness(floor, bare);
    return bare;
}

} // namespace

MainLayer::MainLayer(Scene& scene, HospitalSceneParams params)
    : LifeLayer(scene, kSceneId), _minFloorNum(1), _maxFloorNum(Floor::kCount), _params(std::move(params)) {
    SecondManage::get().floorStretch = [](int floor) { return FloorStretch{0, makeFloor(floor)->width()}; };
}

MainLayer& mainLayer() {
    return dynamic_cast<MainLayer&>(LifeTool::mainLayer());
}

ButtonLayer& MainLayer::getButtonLayer() const {
    return static_cast<HospitalScene*>(getScene())->getButtonLayer();
}

void MainLayer::onRender() {
    LifeLayer::onRender();
    _icons = make<ScreenIcons>().to(*this, kIconsDepth);

    WorldNode& world = buildFloor(std::clamp(_params.nowIndex.value_or(_minFloorNum), _minFloorNum, _maxFloorNum));
    // The place was measured when the hospital last stood, and the window may have changed its shape since.
    const double growth = world.scale() / std::exchange(SecondManage::get().worldScale, world.scale());
    _params.nowBgPoint ? world.scrollTo(_params.nowBgPoint->x * growth) : world.centreOn(kReceptionX);
}

void MainLayer::onEnterTransitionFinish() {
    SecondManage& demands = SecondManage::get();
    for (const NodeRecord& role : LifeTool::roleRecords()) demands.insertToRoleList(role);
    demands.makeRoomForPatient();
    // The finish comes first, so that an entrance no longer shows the demand that has just been met.
    demands.finishSecondLayer(_params.finishSecondName);
    demands.updateStatusAllEntrance();

    Phone& phone = make<Phone>().to(*_icons);
    phone.p(getButtonX_Right(), V.h - kPhoneInset);
    phone.onStart();
    _bgm = sound::playMusicHospital();
}

// Floors

WorldNode& MainLayer::buildFloor(int floor) {
    const auto backdrop = makeFloor(floor);
    WorldNode& world = openFloor(floor, {backdrop->getFloorEdgePos(), 0, backdrop->width()});
    world._fixedNode = _icons;
    forgetGoneProps();
    backdrop->loadNodes(world);
    LifeTool::buildFloor();
    return world;
}

void MainLayer::loadFalseFloor(bool withLift) {
    for (int floor = _minFloorNum; floor <= _maxFloorNum; ++floor) {
        if (floor == _nowIndex) continue;
        loadBareFloor(floor, LifeTool::rootNode(), kFalseFloorDepth, withLift).py((floor - _nowIndex) * kFloorHeight);
    }
}

void MainLayer::enterNextFloor(int floor, bool isFurnish, bool isArrive) {
    const double x = LifeTool::rootNode().px();
    WorldNode& world = buildFloor(floor);
    world.scrollTo(x);
    SecondManage::get().updateStatusAllEntrance();

    if (isFurnish) {
        // The bare floor on which the ride ended melts away, so that the furniture does not jump into view.
        Node& bare = loadBareFloor(floor, *this, 1).p(world.point()).scale(world.scale()).cascadeOpacity(true);
        bare.line({A::fadeOut(kFurnishSeconds), A::remove()});
    }
    if (isArrive) {
        _icons->enterAllIcons();
        if (_elevator) _elevator->arrive();
    }
    _isFloorScroll = _noTouch = false;
}

// Touch

void MainLayer::closeTouchAll() {
    if (std::exchange(_touchClosed, true)) return;
    contorLifeTouch(true);
    Node& shield = make<Node>().to(*getScene(), ButtonLayer::kZ + 1).contentSize(V.size());
    shield.bindTouch({.fnBegan = [](const Touch&) { return SIGN_TOUCH_BEGAN_SWALLOWS; }, .multiTouch = true});
}

bool MainLayer::isIdle() const {
    return !_touchClosed && !_noTouch;
}

void MainLayer::goBack() {
    if (_touchClosed) return;
    _popup ? _popup->dismiss() : showLift();
}

void MainLayer::refit() {
    const bool isShowing = !getButtonLayer().isCurtainOpen() || !childrenOf<BadgeUi>().empty();
    if (!takesTouches() || fingerNum() >= 0 || isShowing) return;
    zv::GameBase::get().enterScene(
        "hospital",
        HospitalSceneParams{.nowIndex = _nowIndex, .nowBgPoint = LifeTool::rootNode().point(), .isRefit = true});
}

void MainLayer::showLift() {
    if (!_elevator) return;
    WorldNode& world = LifeTool::rootNode();
    const auto glide = [this, &world, from = world.viewCentre(), to = _elevator->px()](double progress) {
        isIdle() && fingerNum() < 0 ? world.centreOn(std::lerp(from, to, progress)) : _liftShown.stop();
    };
    _liftShown.replace(world.one(A::easing(A::sineInOut, A::tween(kShowLiftSeconds, glide))));
}

// Popups

void MainLayer::openPopup(Owned<BasePopup> popup) {
    _noTouch = true;
    releaseFingers();
    _icons->exitAllIcons();
    getButtonLayer().hide();
    getButtonLayer()._backBtn->_isTouch = true;

    _popup = popup.to(*this, kPopupDepth);
    _popup->onClosing = [this](bool noIcon) {
        if (!noIcon) _icons->enterAllIcons();
        _popup.reset();
        getButtonLayer().show();
    };
    _popup->onClosed = [this](bool noIcon) {
        getButtonLayer()._backBtn->_isTouch = false;
        if (!noIcon) _noTouch = false;
        openGuide();
    };
    _popup->enter();
}

void MainLayer::loadElevatorPopup() {
    if (isIdle()) openPopup(make<PopupElevator>());
}

void MainLayer::loadMicroscopePopup() {
    if (!isIdle()) return;
    _specimen = _specimen % MicroscopePopup::kSpecimens + 1;
    openPopup(make<MicroscopePopup>(_specimen));
}

void MainLayer::openGuide() {
    if (_elevator && !_isFloorScroll) _elevator->openGuide();
}

} // namespace kelvora::hospital
