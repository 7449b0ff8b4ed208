/*
 * Runs a case that opens and shuts by tapping and takes small items while open. The open state is
 * read from the saved parameters, changed and saved on each tap, and turned into pictures by
 * showState, which also runs on initData.
 */
#include "host/items/household/D_medicalbox.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "host/life/Drop.hpp"
#include "host/life/LifeTool.hpp"

namespace host {
namespace {

constexpr double kWidest = 66;
constexpr double kTallest = 66;
constexpr RectZone kInside{6, 78, 14, 18};
constexpr double kPackedScale = 0.8;
constexpr double kFrontZ = 1000;

} // namespace

D_medicalbox::D_medicalbox(const Params& params) : DynamicNode(params), _openTag(params.integer("openTag", Shut)) {
    _categoryName = "d_medicalbox";
    _imgName = "hospital/dynamic/medicalbox/shut.png";
}

void D_medicalbox::showState() {
    const bool open = _openTag == Open;
    display(open ? "hospital/dynamic/medicalbox/open.png" : _imgName);
    // Made once and then only shown or hidden, since showState runs again at every tap.
    if (!_front) _front = D::img("hospital/dynamic/medicalbox/front.png").to(*this, kFrontZ).anchor(0, 0);
    _front->visible(open);
    for (DynamicNode* item : childrenOf<DynamicNode>()) item->visible(open);
}

Answer D_medicalbox::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    // Size is tested before packing: an item 66 wide still fits, though it will take up only 52.8.
    if (_openTag != Open || !node.isItem() || !drop.isOver() || drop.w > kWidest || drop.h > kTallest) {
        return Answer::Refused;
    }
    // The width is shrunk before the drop is fitted into the zone, to match the scale the item
    // gets when placed.
    drop.w *= kPackedScale;
    return drop.into(kInside).place({.size = node._size * kPackedScale});
}

void D_medicalbox::onTapped() {
    _openTag = _openTag == Open ? Shut : Open;
    LifeTool::saveNodeInfo(*this, "openTag", _openTag);
    soundEffect::playEffect(_openTag == Open ? "sfx26102009" : "sfx26102010");
    showState();
}

} // namespace host
