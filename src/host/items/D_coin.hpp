#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// Money: a coin or a banknote, by `tag`. It is anchored at its middle, about which it flutters.
class D_coin : public DynamicNode {
public:
    static constexpr const char* TAG = "D_coin";
    enum Tag { Coin = 1, Banknote = 2 };

    explicit D_coin(const Params& params) : DynamicNode(params) {
        _categoryName = "d_coin";
        _imgName = params.text("imgName", _tag == Banknote ? "common/money/banknote_100.png" : "common/money/coin.png");
        _anchor = params.point("anchor", {0.5, 0.5});
    }
};

} // namespace host
