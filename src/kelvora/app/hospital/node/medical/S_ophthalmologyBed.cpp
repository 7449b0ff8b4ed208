/*
 * Sets up an inspection bed with its own picture and role position, and turns a placed role by 90
 * degrees.
 */
#include "kelvora/app/hospital/node/medical/S_ophthalmologyBed.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kFeet{50, 130};
constexpr double kLyingAngle = 90;

} // namespace

S_ophthalmologyBed::S_ophthalmologyBed(const Params& params) : S_baseInspectBed(params) {
    _categoryName = "s_ophthalmologyBed";
    _imgName = "hospital/2/static/bed/1.png";
    _placePos = kFeet;
}

void S_ophthalmologyBed::bedPlaceRole(Role& role, bool noSnd) {
    S_baseInspectBed::bedPlaceRole(role, noSnd);
    // The turn follows the base's placing and precedes updateNodeData(), which therefore runs on
    // the role as it finally lies.
    role.rotate(kLyingAngle);
    LifeTool::updateNodeData(role);
}

} // namespace kelvora::hospital
