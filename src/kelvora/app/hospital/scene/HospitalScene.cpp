#include "kelvora/app/hospital/scene/HospitalScene.hpp"

#include "kelvora/com/SecondManage.hpp"

namespace kelvora::hospital {

HospitalScene::HospitalScene(HospitalSceneParams params) : Scene("HospitalScene"), _params(std::move(params)) {}

void HospitalScene::onRender() {
    // A run begins in the open; after that, scenes change behind the curtain.
    const bool behindCurtain = SecondManage::get().IS_SECOND_BACK && !_params.isRefit;
    _button = make<ButtonLayer>(*this, behindCurtain).to(*this, ButtonLayer::kZ);
    _main = make<MainLayer>(*this, _params).to(*this);
}

void HospitalScene::onBackKey() {
    _main->goBack();
}

} // namespace kelvora::hospital
