#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {

/// A raised flower bed. It is only there to be looked at.
class S_plant_desk : public StaticNode {
public:
    static constexpr const char* TAG = "S_plant_desk";

    explicit S_plant_desk(const Params& params) : StaticNode(params) {
        _categoryName = "s_plant_desk";
        _imgName = "hospital/5/static/plant_desk/1.png";
        _ignoreTouch = _ignoreDetect = true;
    }

    void loadOther() override { standPart(*this, "hospital/5/static/plant_desk/mask.png", {cw() / 2 + 3, 6}, 9999); }
};

} // namespace kelvora::hospital
