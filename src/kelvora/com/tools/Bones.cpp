/*
 * Dresses an armature from its wardrobe, and handles the displays and positions of single bones.
 */
#include "kelvora/com/tools/Bones.hpp"

namespace kelvora::DispensaryTools {

void initChange(Armature& armature) {
    auto& wardrobe = armature.attachment<Wardrobe>();
    // Starts afresh, so that a repeated call does not add to the former list.
    wardrobe._hideBoneItem.clear();
    for (const Wardrobe::Item& item : wardrobe._changeItem) {
        const auto picture = item.f.find(wardrobe._id);
        // An item without an entry for this `_id` leaves its bone alone, while an empty entry
        // hides it.
        if (picture == item.f.end()) continue;
        if (picture->second.empty()) {
            armature.hideBone(item.b);
            wardrobe._hideBoneItem.push_back(item.b);
        } else {
            armature.change(item.b, picture->second);
        }
    }
}

void changeBoneIndexWithFile(Bone& bone, const std::string& file, int index) {
    bone.addDisplay(file, index);
}

// A frame name goes to `addDisplay` just as a file name does.
void changeBoneIndex(Bone& bone, const std::string& frameName, int index) {
    changeBoneIndexWithFile(bone, frameName, index);
}

Vec2 getBonePosition(const Bone& bone) {
    const Sprite* display = bone.displayNode();
    if (!display) return bone.point();
    return bone.isSetPosition ? display->worldpoint() : bone.worldpoint();
}

} // namespace kelvora::DispensaryTools
