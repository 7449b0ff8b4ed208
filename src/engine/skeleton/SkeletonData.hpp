#pragma once

#include "engine/base/Geometry.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One property of one bone over the time of a movement.
struct Track {
    struct Key {
        double time = 0;
        /// A property of one number has it in both x and y.
        Vec2 value;
    };

    /// In order of time.
    std::vector<Key> keys;

    /// The value blended between the keys on either side; `rest` when there are no keys.
    Vec2 blended(double time, bool smooth, Vec2 rest) const;
    /// The value of the last key that has been reached.
    std::optional<double> held(double time) const;
};

struct BoneData {
    std::string name;
    /// Always an earlier bone.
    std::optional<size_t> parent;
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
    double opacity = 255;
    double z = 0;
    /// The point of the picture that lies on the joint.
    Vec2 anchor{0.5, 0.5};
    std::vector<std::string> pictures;
    int display = 0;
};

struct Movement {
    struct BoneTracks {
        Track move, rotate, scale, opacity, display;
    };

    double duration = 0;
    bool loop = false;
    bool smooth = true;
    /// One entry for every bone of the armature.
    std::vector<BoneTracks> bones;
};

struct ArmatureData {
    Size size;
    std::vector<BoneData> bones;
    std::map<std::string, Movement> movements;
};

/// The content of a bone file. docs/effects.md explains every field.
struct SkeletonData {
    std::map<std::string, ArmatureData> armatures;

    /// Throws std::runtime_error, naming `file` and the element at fault, when the text is malformed.
    static SkeletonData parse(std::string_view text, const std::string& file);
};

} // namespace engine
