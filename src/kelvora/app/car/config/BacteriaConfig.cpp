/*
 * Keeps the fixed table of germ kinds and the one shared list of their spawn points.
 */
#include "kelvora/app/car/config/BacteriaConfig.hpp"

#include "duredirodoz/S.hpp"

namespace kelvora::car::BacteriaConfig {
namespace {

// `animName` must equal `name` plus "huxi", as in "HXJ_huxi", because Bacteria builds its movement
// names that way.
constexpr BacteriaKind kKinds[] = {
    {"red", "bone/washcar/red", "HXJ_gugedongzuo", "HXJ_huxi", "HXJ_", {253, 74, 74}, 1, nullptr},
    {"green", "bone/washcar/green", "hsxj_bones", "hsxj_huxi", "hsxj_", {255, 199, 0}, 2, "huxi_1"},
    {"blue", "bone/washcar/blue", "lsxj_bones", "lsxj_huxi", "lsxj_", {0, 153, 255}, 4, "huxi1"},
};

} // namespace

const BacteriaKind* getStaConfig(std::string_view type) {
    for (const BacteriaKind& kind : kKinds) {
        // Only the argument is lowered, so the table's own types must be in lower case.
        if (duredirodoz::S::lower(type) == kind.type) return &kind;
    }
    return nullptr;
}

std::vector<engine::Vec2>& getStaPos() {
    static std::vector<engine::Vec2> places{{278, 163}, {161, 198}, {357, 280}, {510, 94},  {240, 242}, {279, 318},
                                            {79, 156},  {480, 402}, {359, 116}, {478, 158}, {398, 201}, {196, 117}};
    return places;
}

} // namespace kelvora::car::BacteriaConfig
