/*
 * Builds a tree of bone nodes from a skeleton file and moves it through named movements. Starting
 * a movement resets the clock, each update advances it while playing, and pose hands the time to
 * the bones, which look up their own tracks. The bone nodes, their data and a movement's tracks
 * share one order, so one index serves all three.
 */
#include "engine/skeleton/Armature.hpp"

#include "engine/action/Motion.hpp"
#include "engine/files/Files.hpp"

namespace engine {
namespace {

ArmatureData readArmature(const std::string& file, const std::string& name) {
    const auto text = Files::get().read(file);
    if (!text) {
        Files::get().reportMissing(file);
        throw std::runtime_error(file + " does not exist");
    }
    auto armature = SkeletonData::parse(*text, file).armatures.extract(name);
    if (!armature) throw std::runtime_error(file + " has no armature \"" + name + '"');
    return std::move(armature.mapped());
}

} // namespace

Armature::Armature(const std::string& file, const std::string& name) : Armature(readArmature(file + ".json", name)) {}

Armature::Armature(ArmatureData data) : _data(std::move(data)) {
    contentSize(_data.size).anchor(0.5, 0.5).cascadeOpacity(true);
    Node& root = make<Node>().to(*this).p(centre());
    // Parents come earlier in the list, so the parent's node already exists when its child is
    // made.
    for (const BoneData& bone : _data.bones)
        _bones.emplace_back(make<Bone>(bone).to(bone.parent ? *_bones[*bone.parent] : root));
    setUpdating(true);
}

void Armature::play(const std::string& movement, PlayOptions options) {
    const auto found = _data.movements.find(movement);
    if (found == _data.movements.end()) throw std::runtime_error("the armature has no movement \"" + movement + '"');
    _movement = found->first;
    _looping = options.loop.value_or(found->second.loop);
    _speed = options.speed;
    _time = 0;
    _playing = true;
    pose();
}

Bone& Armature::getBone(const std::string& name) const {
    for (const Ref<Bone>& bone : _bones)
        if (bone->name() == name) return *bone;
    throw std::runtime_error("the armature has no bone \"" + name + '"');
}

void Armature::update(double seconds) {
    if (!_playing) return;
    const double duration = _data.movements.at(_movement).duration;
    _time += seconds * _speed;
    const bool through = _time + kInstant >= duration;
    if (through) {
        // With a duration of 2, a looping time of 2.3 wraps to 0.3. The max covers a time that
        // kInstant let through just short of the end, which would otherwise turn negative.
        _time = _looping ? std::fmod(std::max(0.0, _time - duration), duration) : duration;
        _playing = _looping;
    }
    // The pose is set before the handler runs, so it cannot overwrite that of a movement started
    // there.
    pose();
    if (!through) return;
    // Both are copies, since the handler may replace itself and the movement.
    if (const auto handler = onMovementEvent)
        handler(_looping ? MovementEvent::LoopComplete : MovementEvent::Complete, std::string(_movement));
}

void Armature::pose() {
    const Movement& movement = _data.movements.at(_movement);
    for (size_t i = 0; i < _bones.size(); ++i) _bones[i]->pose(movement.bones[i], _time, movement.smooth);
}

} // namespace engine
