#include "kelvora/app/hospital/layer/MainLayer.hpp"

#include "duredirodoz/Sound.hpp"
#include "host/life/LifeTool.hpp"
#include "kelvora/app/hospital/node/floors/Floor.hpp"
#include "kelvora/app/hospital/scene/HospitalScene.hpp"
#include "kelvora/com/SecondManage.hpp"

namespace kelvora::hospital {
namespace {

/// The floor x at which a run begins: the reception, with the lift and the desk in view.
constexpr double kReceptionX = 1850;

} // namespace

MainLayer::MainLayer(Scene& scene, HospitalSceneParams params)
    : LifeLayer(scene, kSceneId), _minFloorNum(1), _maxFloorNum(Floor::kCount), _params(std::move(params)) {}

MainLayer& mainLayer() {
    return dynamic_cast<MainLayer&>(LifeTool::mainLayer());
}

ButtonLayer& MainLayer::getButtonLayer() const {
    return static_cast<HospitalScene*>(getScene())->getButtonLayer();
}

void MainLayer::onRender() {
    LifeLayer::onRender();
    _bgm = sound::playMusicHospital();

    WorldNode& world = buildFloor(std::clamp(_params.nowIndex.value_or(_minFloorNum), _minFloorNum, _maxFloorNum));
    _params.nowBgPoint ? world.scrollTo(_params.nowBgPoint->x) : world.centreOn(kReceptionX);
}

void MainLayer::onEnterTransitionFinish() {
    registerRoles();
    // The finish comes first, so that an entrance no longer shows the demand that has just been met.
    SecondManage::get().finishSecondLayer(_params.finishSecondName);
    SecondManage::get().updateStatusAllEntrance();
}

void MainLayer::registerRoles() {
    for (const NodeRecord& role : LifeTool::roleRecords()) SecondManage::get().insertToRoleList(role);
}

WorldNode& MainLayer::buildFloor(int floor) {
    const auto backdrop = makeFloor(floor);
    WorldNode& world = openFloor(floor, {backdrop->getFloorEdgePos(), 0, backdrop->width()});
    static_cast<PropRegistry&>(*this) = {};
    backdrop->loadNodes(world);
    LifeTool::buildFloor();
    return world;
}

void MainLayer::enterNextFloor(int floor) {
    const double x = LifeTool::rootNode().px();
    buildFloor(floor).scrollTo(x);
    _isFloorScroll = _noTouch = false;
}

void MainLayer::closeTouchAll() {
    _touchClosed = true;
    contorLifeTouch(true);
}

} // namespace kelvora::hospital
