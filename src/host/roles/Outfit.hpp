#pragma once

#include <span>
#include <string>
#include <string_view>

namespace host {

/// What a figure shows when it wears nothing. It is no item, so it has no loose or folded picture.
inline constexpr int kUnderwearTag = 0;
inline constexpr int kGownTag = 47;
inline constexpr int kBathClothesTag = 240;

/// The clothes of one tag. They are cut for a child and stretched to fit any other build.
struct Outfit {
    int tag;
    bool hasTrousers = false;
    bool hasShoes = true;
    bool hasSleeves = true;
    bool hasHat = false;

    /// The path of one piece: "torso", "sleeve", "trouser", "shoe" or "hat" on a figure, "loose" or "folded" as an
    /// item.
    std::string picture(std::string_view piece) const;
};

std::span<const Outfit> outfits();

/// The outfit of that tag, or null.
const Outfit* findOutfit(int tag);

} // namespace host
