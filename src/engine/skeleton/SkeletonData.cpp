/*
 * Parses bone files into plain data and looks up values in the finished tracks. An armature's
 * bones are read before its movements, because tracks are matched to bones by name and checked
 * against their pictures. The readers run inside `within`, so a fault gathers the names of the
 * surrounding elements on its way out. Track::blended and Track::held rely on the key order that
 * readTrack enforces.
 */
#include "engine/skeleton/SkeletonData.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine {
namespace {

using Json = nlohmann::json;

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

/// Runs `read`, putting the element's name before whatever it finds at fault.
template <class Read>
auto within(const std::string& element, Read read) {
    try {
        return read();
    } catch (const std::exception& fault) {
        // Nested calls each add a prefix, which gives messages such as "hero.json: hero: walk:
        // bones: arm: move: must be a list of keys".
        throw std::runtime_error(element + ": " + fault.what());
    }
}

/// Calls `read(key, value)` for each field of an object; it answers whether it knows the key.
template <class Read>
void eachField(const Json& object, Read read) {
    require(object.is_object(), "must be an object");
    for (const auto& field : object.items())
        within(field.key(), [&] { require(read(field.key(), field.value()), "is not known"); });
}

Vec2 toPair(const Json& value) {
    require(value.is_array() && value.size() == 2, "must be two numbers");
    return {value[0].get<double>(), value[1].get<double>()};
}

std::optional<size_t> indexOf(const std::vector<BoneData>& bones, const std::string& name) {
    const auto bone = std::ranges::find(bones, name, &BoneData::name);
    if (bone == bones.end()) return std::nullopt;
    return static_cast<size_t>(bone - bones.begin());
}

void requireDisplay(double index, const BoneData& bone) {
    // Index 0 passes even without pictures, since it is the default display. With two pictures,
    // -1, 0 and 1 pass, while 2 and 0.5 fail.
    require(index == std::floor(index) && index >= -1 &&
                (index == 0 || index < static_cast<double>(bone.pictures.size())),
            "display is not one of the bone's pictures");
}

BoneData readBone(const Json& source, const std::vector<BoneData>& earlier) {
    BoneData bone;
    eachField(source, [&](const std::string& key, const Json& value) {
        if (key == "name")
            bone.name = value.get<std::string>();
        else if (key == "parent")
            bone.parent = indexOf(earlier, value.get<std::string>());
        else if (key == "at")
            bone.position = toPair(value);
        else if (key == "scale")
            bone.scale = toPair(value.is_number() ? Json{value, value} : value);
        else if (key == "rotate")
            bone.rotation = value.get<double>();
        else if (key == "opacity")
            bone.opacity = value.get<double>();
        else if (key == "z")
            bone.z = value.get<double>();
        else if (key == "anchor")
            bone.anchor = toPair(value);
        else if (key == "picture")
            bone.pictures = {value.get<std::string>()};
        else if (key == "pictures")
            bone.pictures = value.get<std::vector<std::string>>();
        else if (key == "display")
            bone.display = value.get<int>();
        else
            return false;
        return true;
    });
    require(!bone.name.empty() && !indexOf(earlier, bone.name), "needs a name of its own");
    // An unknown parent name leaves bone.parent empty, just as an absent field does, so the source
    // has to tell the two apart. Searching the earlier bones alone also rules out cycles.
    require(bone.parent || !source.contains("parent"), "parent is not an earlier bone");
    // This needs both the display and the pictures, so it waits until all fields are read.
    requireDisplay(bone.display, bone);
    return bone;
}

Track readTrack(const Json& source, size_t leastValues, size_t mostValues, double duration) {
    require(source.is_array(), "must be a list of keys");
    Track track;
    for (const Json& key : source) {
        within("key " + key.dump(), [&] {
            // A key is its time followed by its values. For a scale, with 1 to 2 values, [0.5, 2]
            // and [0.5, 2, 3] both pass.
            require(key.is_array() && key.size() > leastValues && key.size() <= mostValues + 1,
                    "has the wrong number of values");
            const double time = key[0].get<double>();
            // Equal times are allowed and make a jump: from that moment on the later key counts.
            require(time >= (track.keys.empty() ? 0 : track.keys.back().time) && time <= duration,
                    "is out of order or beyond the duration");
            // With a single value, key[1] and key.back() are the same element, so [0.5, 2] gives
            // {2, 2} and [0.5, 2, 3] gives {2, 3}.
            track.keys.push_back({time, {key[1].get<double>(), key.back().get<double>()}});
        });
    }
    return track;
}

Movement::BoneTracks readTracks(const Json& source, const BoneData& bone, double duration) {
    Movement::BoneTracks tracks;
    eachField(source, [&](const std::string& key, const Json& value) {
        if (key == "move")
            tracks.move = readTrack(value, 2, 2, duration);
        else if (key == "rotate")
            tracks.rotate = readTrack(value, 1, 1, duration);
        else if (key == "scale")
            tracks.scale = readTrack(value, 1, 2, duration);
        else if (key == "opacity")
            tracks.opacity = readTrack(value, 1, 1, duration);
        else if (key == "display")
            tracks.display = readTrack(value, 1, 1, duration);
        else
            return false;
        return true;
    });
    for (const Track::Key& key : tracks.display.keys) requireDisplay(key.value.x, bone);
    return tracks;
}

Movement readMovement(const Json& source, const std::vector<BoneData>& bones) {
    // Read ahead of the other fields, because readTrack checks key times against it. A missing
    // duration becomes 0 and fails the next check.
    Movement movement{.duration = source.value("duration", 0.0)};
    require(movement.duration > 0, "needs a duration above 0");
    // Bones that the movement does not mention keep empty tracks, and so their rest values.
    movement.bones.resize(bones.size());
    const auto readBoneTracks = [&](const std::string& name, const Json& tracks) {
        const auto index = indexOf(bones, name);
        if (index) movement.bones[*index] = readTracks(tracks, bones[*index], movement.duration);
        return index.has_value();
    };
    eachField(source, [&](const std::string& key, const Json& value) {
        if (key == "loop")
            movement.loop = value.get<bool>();
        else if (key == "smooth")
            movement.smooth = value.get<bool>();
        else if (key == "bones")
            eachField(value, readBoneTracks);
        else
            return key == "duration";
        return true;
    });
    return movement;
}

ArmatureData readArmature(const Json& source) {
    // This pass just rejects unknown fields. The values are fetched by name below, which fixes the
    // order in which they are read.
    eachField(source, [](const std::string& key, const Json&) {
        return key == "size" || key == "bones" || key == "movements";
    });
    ArmatureData armature;
    const Vec2 size = within("size", [&] { return toPair(source.at("size")); });
    armature.size = {size.x, size.y};
    for (const Json& bone : source.at("bones")) {
        // The element is named by its position, counted from 1, since the bone's name may be the
        // very thing at fault.
        const std::string element = "bone " + std::to_string(armature.bones.size() + 1);
        armature.bones.push_back(within(element, [&] { return readBone(bone, armature.bones); }));
    }
    eachField(source.at("movements"), [&](const std::string& name, const Json& movement) {
        return armature.movements.emplace(name, readMovement(movement, armature.bones)).second;
    });
    return armature;
}

} // namespace

Vec2 Track::blended(double time, bool smooth, Vec2 rest) const {
    if (keys.empty()) return rest;
    // Finds the first key later than `time`. Before the first key its value already applies, and
    // after the last key that one's value stays.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // The divisor is above 0, since last.time <= time < next->time. With values 0 at time 1 and 10
    // at time 3, time 1.5 gives a progress of 0.25, hence 2.5 when linear and about 1.46 when
    // smooth.
    const double progress = (time - last.time) / (next->time - last.time);
    return lerp(last.value, next->value, smooth ? (1 - std::cos(progress * std::numbers::pi)) / 2 : progress);
}

std::optional<double> Track::held(double time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Covers an empty track as well as a time before the first key; the caller then chooses its
    // own default.
    if (next == keys.begin()) return std::nullopt;
    return std::prev(next)->value.x;
}

SkeletonData SkeletonData::parse(std::string_view text, const std::string& file) {
    return within(file, [&] {
        SkeletonData data;
        eachField(Json::parse(text), [&](const std::string& name, const Json& armature) {
            return data.armatures.emplace(name, readArmature(armature)).second;
        });
        return data;
    });
}

} // namespace engine
