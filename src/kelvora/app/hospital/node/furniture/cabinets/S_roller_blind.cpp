#include "kelvora/app/hospital/node/furniture/cabinets/S_roller_blind.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {

S_roller_blind::S_roller_blind(const Params& params) : StaticNode(params) {
    _categoryName = "s_roller_blind";
    _imgName = "hospital/4/static/roller_blind_1.png";
    _anchor = {0.5, 1};
}

bool S_roller_blind::onTouchBegan2(const Touch&) {
    _status = _status == 1 ? 2 : 1;
    display(D::numbered("hospital/4/static/roller_blind_", _status));
    return true;
}

} // namespace kelvora::hospital
