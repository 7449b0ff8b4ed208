#pragma once

#include "duredirodoz/D.hpp"
#include "host/items/DynamicNode.hpp"

namespace host {

/// A bath toy or a toiletry, chosen by `tag`.
class D_bathThing : public DynamicNode {
public:
    static constexpr const char* TAG = "D_bathThing";
    enum Kind { Whale = 1, Starfish, Octopus, Shampoo, Towels, ToiletRoll, Shell, SoapPump };

    explicit D_bathThing(const Params& params) : DynamicNode(params) {
        _categoryName = "d_bathThing";
        _imgName = D::numbered("hospital/dynamic/bath/", std::clamp<int>(_tag, Whale, SoapPump));
    }
};

} // namespace host
