/*
 * Swings the fridge's door and keeps mist, sounds and photos in step with it. The door's parent
 * must be the fridge, which owns the mist and takes the drops that do not stick. showStatus reads
 * isOpen(), so the status must already be the new one when openDoor or closeDoor runs.
 */
#include "kelvora/app/hospital/node/kitchen/S_refrigerator_door4_1.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/fixtures/bathroom/S_carton.hpp"
#include "kelvora/app/hospital/node/kitchen/S_refrigerator4_1.hpp"
#include "kelvora/app/hospital/node/leisure/Pinning.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kSwing{53, -30};
constexpr double kSqueeze = 0.95;
constexpr double kPhotoRight = 200;

} // namespace

S_refrigerator_door4_1::S_refrigerator_door4_1(const Params& params)
    : S_baseDoor(params), _imgNamePre(params.text("imgNamePre", "hospital/3/static/refrigerator/door1/")) {
    _categoryName = "s_refrigerator_door4_1";
    _imgName = _imgNamePre + "1.png";
    _anchor = {1, 0.5};
}

S_refrigerator4_1& S_refrigerator_door4_1::fridge() const {
    return dynamic_cast<S_refrigerator4_1&>(*parent());
}

void S_refrigerator_door4_1::initData() {
    showStatus();
    // A door that starts open brings the mist and sound of an opening with it.
    if (isOpen()) fridge().loadColdParticle();
}

void S_refrigerator_door4_1::showStatus() {
    display(D::numbered(_imgNamePre, isOpen() ? 2 : 1)).p(isOpen() ? _position + kSwing : _position);
    for (DynamicNode* photo : childrenOf<DynamicNode>()) photo->visible(!isOpen());
}

void S_refrigerator_door4_1::openDoor() {
    soundEffect::playEffect("sfx26103033");
    fridge().loadColdParticle();
    showStatus();
    if (const Ref<S_carton>& carton = mainLayer()._carton) carton->paperGuide();
}

void S_refrigerator_door4_1::closeDoor() {
    soundEffect::playEffect("sfx26103034");
    // The mist does not exist before the first opening. It is stopped and kept, so that the next
    // opening can restart it.
    if (fridge()._particle) fridge()._particle->stopSystem();
    showStatus();
    squeeze(kSqueeze);
}

Answer S_refrigerator_door4_1::staticJudgeNode(Movable& node) {
    // The door's state is asked first, so pinPhoto never runs on an open door.
    const bool sticks = !isOpen() && pinPhoto(*this, node, kPhotoRight) == Answer::Handled;
    return sticks ? Answer::Handled : fridge().sendToFloor(node);
}

void S_refrigerator_door4_1::nodeTouchBegan(DynamicNode& photo) {
    // A touched photo is shown, whatever showStatus last set.
    photo.show();
}

} // namespace kelvora::hospital
