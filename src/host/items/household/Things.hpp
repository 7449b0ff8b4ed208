#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// By `tag`: a nurse's cap, a party hat, a crown, a chef's hat or a sun hat. Characters put it on.
class D_hat : public DynamicNode {
public:
    static constexpr const char* TAG = "D_hat";

    explicit D_hat(const Params& params) : DynamicNode(params) {
        _categoryName = "d_hat";
        _imgName = pictureOfTag("hat", 5);
    }
};

/// By `tag`: a ladle, a spatula, a whisk or a pan. It stands on its handle, and hangs by it.
class D_kitchenware : public DynamicNode {
public:
    static constexpr const char* TAG = "D_kitchenware";

    explicit D_kitchenware(const Params& params) : DynamicNode(params) {
        _categoryName = "d_kitchenware";
        _imgName = pictureOfTag("kitchenware", 4);
        _shelfAngle = 180;
    }
};

/// By `tag`: salt, pepper, ketchup, honey or oil.
class D_seasoning : public DynamicNode {
public:
    static constexpr const char* TAG = "D_seasoning";

    explicit D_seasoning(const Params& params) : DynamicNode(params) {
        _categoryName = "d_seasoning";
        _imgName = pictureOfTag("seasoning", 5);
    }
};

/// A soft toy bat.
class D_baseball_bat : public DynamicNode {
public:
    static constexpr const char* TAG = "D_baseball_bat";

    explicit D_baseball_bat(const Params& params) : DynamicNode(params) {
        _categoryName = "d_baseball_bat";
        _imgName = "hospital/dynamic/baseball_bat.png";
    }
};

/// A golden cup.
class D_trophy : public DynamicNode {
public:
    static constexpr const char* TAG = "D_trophy";

    explicit D_trophy(const Params& params) : DynamicNode(params) {
        _categoryName = "d_trophy";
        _imgName = "hospital/dynamic/trophy.png";
    }
};

/// A stick with a felt head.
class D_drumstick : public DynamicNode {
public:
    static constexpr const char* TAG = "D_drumstick";

    explicit D_drumstick(const Params& params) : DynamicNode(params) {
        _categoryName = "d_drumstick";
        _imgName = "hospital/dynamic/drumstick.png";
    }
};

} // namespace host
