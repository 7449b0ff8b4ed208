#include "kelvora/app/hospital/scene/HospitalScene.hpp"

namespace kelvora::hospital {

HospitalScene::HospitalScene(HospitalSceneParams params) : Scene("HospitalScene"), _params(std::move(params)) {}

void HospitalScene::onRender() {
    _button = make<ButtonLayer>(*this, false).to(*this, ButtonLayer::kZ);
    _main = make<MainLayer>(*this, _params).to(*this);
}

void HospitalScene::onBackKey() {}

} // namespace kelvora::hospital
