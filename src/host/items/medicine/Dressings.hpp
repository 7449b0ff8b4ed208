/*
 * Holds four plain items that differ only in their names and pictures: each constructor hands its
 * params to the base and then sets a category and an image.
 */
#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// A cotton swab.
class D_swab : public DynamicNode {
public:
    static constexpr const char* TAG = "D_swab";

    explicit D_swab(const Params& params) : DynamicNode(params) {
        // `D_swabbox` takes in only what answers to `d_swab`, so the two spellings must agree.
        _categoryName = "d_swab";
        _imgName = "hospital/dynamic/medicine/swab.png";
    }
};

/// A box of plasters.
class D_cartridge_bandaid : public DynamicNode {
public:
    static constexpr const char* TAG = "D_cartridge_bandaid";

    explicit D_cartridge_bandaid(const Params& params) : DynamicNode(params) {
        _categoryName = "d_cartridge_bandaid";
        // The picture is called `plasters`, unlike the class and the category.
        _imgName = "hospital/dynamic/medicine/plasters.png";
    }
};

/// A face mask.
class D_mask_mouth : public DynamicNode {
public:
    static constexpr const char* TAG = "D_mask_mouth";

    explicit D_mask_mouth(const Params& params) : DynamicNode(params) {
        _categoryName = "d_mask_mouth";
        _imgName = "hospital/dynamic/medicine/mask.png";
    }
};

/// A roll of gauze.
class D_bandage : public DynamicNode {
public:
    static constexpr const char* TAG = "D_bandage";

    explicit D_bandage(const Params& params) : DynamicNode(params) {
        _categoryName = "d_bandage";
        // Here too the picture goes by another word than the category.
        _imgName = "hospital/dynamic/medicine/gauze.png";
    }
};

} // namespace host
