#include "host/items/DynamicNode.hpp"

#include "engine/render/Painter.hpp"
#include "engine/render/Picture.hpp"
#include "host/life/LifeTool.hpp"

namespace host {
namespace {

constexpr const char* kShadow = "cast/shadow.png";
constexpr double kShadowHeight = 13;
/// Of the shadow's height, this much lies below the item's bottom.
constexpr double kShadowBelow = 4;

} // namespace

void DynamicNode::draw(Painter& painter, const DrawState& state) {
    // A vehicle's picture has a shadow of its own.
    const bool stands = !_canPlaceRole && parent() == LifeWorld::get().rootNode.get() && !isLanding();
    if (const Picture* shadow = stands ? PictureCatalog::get().picture(kShadow) : nullptr) {
        const Affine underneath{cw() / shadow->size.w, 0, 0, kShadowHeight / shadow->size.h, 0, -kShadowBelow};
        painter.picture(*shadow, state.transform * underneath, {.alpha = state.alpha});
    }
    Movable::draw(painter, state);
}

void DynamicNode::setNodeStatus(int status) {
    _status = status;
    LifeTool::saveNodeInfo(*this, "status", status);
}

std::string DynamicNode::pictureOfTag(std::string_view folder, int count) const {
    return "hospital/dynamic/" + std::string(folder) + "/" + std::to_string(std::clamp(_tag, 1, count)) + ".png";
}

} // namespace host
