#pragma once

#include "engine/skeleton/Armature.hpp"
#include <map>

namespace kelvora::DispensaryTools {

using namespace engine;

/// Attach it to an armature to say how its variants are dressed.
struct Wardrobe {
    struct Item {
        /// The bone's name.
        std::string b;
        /// For a variant, the bone's picture; an empty one hides the bone, and none leaves it alone.
        std::map<int, std::string> f;
    };

    int _id = 1;
    std::vector<Item> _changeItem;
    /// The bones that `initChange` has hidden.
    std::vector<std::string> _hideBoneItem;
};

/// Dresses the armature as the variant that its `Wardrobe` names.
void initChange(Armature& armature);

/// Gives the bone a picture as its display number `index`. Files and frames are known by the same paths.
void changeBoneIndexWithFile(Bone& bone, const std::string& file, int index);
void changeBoneIndex(Bone& bone, const std::string& frameName, int index);

/// Where the bone, or its picture if that was moved by hand, is in the world. A bone that shows nothing gives its own
/// position, unconverted.
Vec2 getBonePosition(const Bone& bone);

} // namespace kelvora::DispensaryTools
