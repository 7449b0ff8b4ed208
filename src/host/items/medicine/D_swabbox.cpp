#include "host/items/medicine/D_swabbox.hpp"

#include "duredirodoz/D.hpp"
#include "host/life/Drop.hpp"

namespace host {
namespace {

/// Behind the tub's own picture, so that a finger on the tub takes the tub.
constexpr double kSwabZ = -1;
constexpr double kBackZ = -2;
constexpr RectZone kInside{2, 42, 6, 14};

} // namespace

D_swabbox::D_swabbox(const Params& params) : DynamicNode(params) {
    _categoryName = "d_swabbox";
    _imgName = "hospital/dynamic/medicine/swabbox.png";
}

void D_swabbox::onRender() {
    DynamicNode::onRender();
    D::img("hospital/dynamic/medicine/swabbox_back.png").to(*this, kBackZ).p(centre());
}

void D_swabbox::childLoaded(LifeNode& swab) {
    swab.z(kSwabZ);
}

Answer D_swabbox::staticJudgeNode(Movable& node) {
    if (!node.is("d_swab")) return Answer::Refused;
    return Drop(*this, node, DropBox::Own).into(kInside).place({.z = kSwabZ});
}

} // namespace host
