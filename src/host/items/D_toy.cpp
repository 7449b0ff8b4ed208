#include "host/items/D_toy.hpp"

namespace host {
namespace {

/// By tag, from 1. Saves name the tags, so new kinds go to the end.
constexpr std::array kKinds{"teddy",  "ball",  "duck",       "car",         "blocks",      "rabbit",  "rattle",
                            "boat",   "robot", "flowers",    "thermometer", "stethoscope", "syringe", "hammer",
                            "icebag", "soap",  "toothbrush", "tooth",       "glasses",     "piggy"};

} // namespace

D_toy::D_toy(const Params& params) : DynamicNode(params) {
    _categoryName = "d_toy";
    const int index = std::clamp(_tag, 1, static_cast<int>(kKinds.size())) - 1;
    _imgName = std::string("hospital/dynamic/toy/") + kKinds.at(index) + ".png";
}

} // namespace host
