/*
 * Builds a toy whose look depends only on its tag, which picks a name from a fixed table and so a
 * picture file.
 */
#include "host/items/D_toy.hpp"

namespace host {
namespace {

/// By tag, from 1. Saves name the tags, so new kinds go to the end.
constexpr std::array kKinds{
    "teddy",         "ball",         "duck",        "car",         "blocks",    "rabbit",    "rattle",  "boat",
    "robot",         "flowers",      "thermometer", "stethoscope", "syringe",   "hammer",    "icebag",  "soap",
    "toothbrush",    "tooth",        "glasses",     "piggy",       "crutch",    "cast",      "bone",    "balloon",
    "heart_balloon", "watering_can", "plant",       "cactus",      "sunflower", "magnifier", "goggles", "clipboard",
    "umbrella",      "bucket",       "cone",        "drum",        "xylophone", "rocket",    "rings",   "teapot",
    "cushion",       "slippers",     "present",     "torch",       "basket",    "pinwheel"};

} // namespace

D_toy::D_toy(const Params& params) : DynamicNode(params) {
    _categoryName = "d_toy";
    // The clamp keeps the table lookup in range whatever tag a save holds. Tag 3 gives index 2,
    // "duck"; tag 0 gives "teddy", and 99 gives the last name, "pinwheel".
    const int index = std::clamp(_tag, 1, static_cast<int>(kKinds.size())) - 1;
    _imgName = std::string("hospital/dynamic/toy/") + kKinds.at(index) + ".png";
}

} // namespace host
