/*
 * Draws the ambulance and, on request, a layer of dirt over it; the reference to that picture is
 * also the state that isDirty() reads.
 */
#include "kelvora/app/hospital/node/building/S_ambulance.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kSoilingSeconds = 1;

} // namespace

S_ambulance::S_ambulance(const Params& params) : StaticNode(params) {
    _categoryName = "s_ambulance";
    _imgName = "hospital/static/ambulance/body.png";
}

void S_ambulance::onRender() {
    StaticNode::onRender();
    mainLayer()._ambulance = *this;
}

// Dirt that is already there stays as it is, so a second call neither stacks another picture nor
// restarts the fade.
void S_ambulance::showDirty(bool isInit) {
    if (_dirt) return;
    _dirt = D::img("hospital/static/ambulance/dirt.png").to(*this).p(centre());
    if (!isInit) _dirt->opacity(0).one(A::fadeIn(kSoilingSeconds));
}

} // namespace kelvora::hospital
