/*
 * Picks the medicine's picture from its tag when the item is built.
 */
#include "host/items/medicine/D_equipment.hpp"

namespace host {
namespace {

const char* kindOf(int tag) {
    switch (tag) {
    case 9: return "pills";
    case 10: return "ointment";
    case 18: return "iodine";
    case 19: return "eye_drops";
    // A tag without a case of its own, such as 0 or 11, shows syrup.
    default: return "syrup";
    }
}

} // namespace

D_equipment::D_equipment(const Params& params) : DynamicNode(params) {
    _categoryName = "d_equipment";
    _imgName = std::string("hospital/dynamic/medicine/") + kindOf(_tag) + ".png";
}

} // namespace host
