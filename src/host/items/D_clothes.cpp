/*
 * Picks an outfit's picture from its tag and status, again at each change of status.
 */
#include "host/items/D_clothes.hpp"

#include "host/roles/Outfit.hpp"

namespace host {

D_clothes::D_clothes(const Params& params) : DynamicNode(params) {
    _categoryName = "d_clothes";
    // An unknown tag becomes the gown's, so that pictureOfStatus has an outfit to ask.
    if (!findOutfit(_tag)) _tag = kGownTag;
    _imgName = pictureOfStatus();
}

void D_clothes::setNodeStatus(int status) {
    DynamicNode::setNodeStatus(status);
    display(pictureOfStatus());
}

std::string D_clothes::pictureOfStatus() const {
    return findOutfit(_tag)->picture(_status == Folded ? "folded" : "loose");
}

} // namespace host
