#include "host/roles/Outfit.hpp"

#include <algorithm>

namespace host {
namespace {

constexpr Outfit kOutfits[] = {
    {.tag = kUnderwearTag, .hasTrousers = true, .hasShoes = false, .hasSleeves = false},
    {.tag = 1},                                          // coral dress with a heart pocket
    {.tag = 2, .hasTrousers = true},                     // star shirt and shorts
    {.tag = 3, .hasTrousers = true},                     // striped shirt and jeans
    {.tag = 4},                                          // lilac dress with daisies
    {.tag = 5, .hasTrousers = true},                     // dungarees over a pink top
    {.tag = 6, .hasTrousers = true},                     // orange hoodie
    {.tag = 7},                                          // rainbow top and pleated skirt
    {.tag = 8, .hasTrousers = true},                     // football kit
    {.tag = 10, .hasTrousers = true},                    // cardigan and pearls
    {.tag = 12, .hasTrousers = true},                    // knitted waistcoat and bow tie
    {.tag = 13, .hasTrousers = true},                    // checked shirt and jeans
    {.tag = 14, .hasTrousers = true},                    // embroidered tunic
    {.tag = 21, .hasShoes = false},                      // carrot pinafore
    {.tag = 22, .hasTrousers = true, .hasShoes = false}, // sailor shirt and neckerchief
    {.tag = 23, .hasTrousers = true, .hasShoes = false}, // rocket jumper
    {.tag = 31},                                         // blue romper with a bib
    {.tag = 32},                                         // pink spotted romper
    {.tag = 41, .hasTrousers = true},                    // doctor's coat with a stethoscope
    {.tag = 42, .hasTrousers = true},                    // doctor's coat with a tie
    {.tag = 43, .hasTrousers = true},                    // nurse's dress and apron
    {.tag = 44, .hasTrousers = true},                    // nurse's scrubs
    {.tag = kGownTag, .hasTrousers = true},
    {.tag = 51, .hasTrousers = true}, // starry pyjamas
    {.tag = 52},                      // raincoat and boots
    {.tag = 53, .hasTrousers = true}, // ballet tutu
    {.tag = kBathClothesTag, .hasShoes = false, .hasHat = true},
};

} // namespace

std::string Outfit::picture(std::string_view piece) const {
    return std::string("cast/outfit/").append(std::to_string(tag)).append("/").append(piece).append(".png");
}

std::span<const Outfit> outfits() {
    return kOutfits;
}

const Outfit* findOutfit(int tag) {
    const auto* found = std::ranges::find(kOutfits, tag, &Outfit::tag);
    return found != std::end(kOutfits) ? found : nullptr;
}

} // namespace host
