/*
 * Keeps a package's status and picture in step. Opening, sealing and cooking all pass through
 * setNodeStatus, which saves the status and then shows the picture for it.
 */
#include "host/items/food/D_packaging.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "host/items/food/Food.hpp"

namespace host {
namespace {

constexpr std::array kContents{"popcorn", "noodles", "pizza"};

} // namespace

D_packaging::D_packaging(const Params& params) : DynamicNode(params) {
    _categoryName = "d_packaging";
    // A status outside 1 to 3 is pulled into range before the picture is chosen from it; 0 becomes
    // Sealed.
    _status = std::clamp<int>(_status, Sealed, Cooked);
    _imgName = pictureName();
}

std::string D_packaging::pictureName() const {
    const std::string contents = kContents[std::clamp<int>(_tag, 1, kContents.size()) - 1];
    return D::numbered("hospital/dynamic/packaging/" + contents + "/", _status);
}

void D_packaging::setNodeStatus(int status) {
    DynamicNode::setNodeStatus(status);
    display(_imgName = pictureName());
}

void D_packaging::appearFood(bool shown) {
    // Opening a package that is already open or cooked changes nothing, so a tap never turns
    // Cooked back into Opened.
    if (shown == (_status != Sealed)) return;
    setNodeStatus(shown ? Opened : Sealed);
    soundEffect::playEffect("sfx26100008");
}

void D_packaging::ripening(bool cooked) {
    // A sealed package neither cooks nor steams.
    if (_status == Sealed) return;
    setNodeStatus(cooked ? Cooked : Opened);
    if (cooked) steam(*this);
}

} // namespace host
