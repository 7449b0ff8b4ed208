/*
 * Builds the picture name for snapshots and drawings alike: kind `photo2` with tag 3 gives
 * `hospital/dynamic/photo2/3.png`.
 */
#include "host/items/photos/D_photo.hpp"

#include "host/life/NodeRegistry.hpp"

namespace host {

D_photo::D_photo(const Params& params, const std::string& kind) : DynamicNode(params) {
    _categoryName = "d_" + kind;
    _imgName = "hospital/dynamic/" + kind + "/" + std::to_string(_tag) + ".png";
}

void registerPhotos(NodeRegistry& registry) {
    registry.add<D_photo, D_photo2>();
}

} // namespace host
