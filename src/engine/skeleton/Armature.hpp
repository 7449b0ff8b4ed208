#pragma once

#include "engine/skeleton/Bone.hpp"

namespace engine {

enum class MovementEvent { Complete = 1, LoopComplete = 2 };

struct PlayOptions {
    double speed = 1;
    /// Takes the place of what the file says.
    std::optional<bool> loop;
};

/// A figure of bones that plays named movements. It has the size that its file gives it, is anchored at its centre,
/// and fades as a whole. Its data is its own, and goes with it.
class Armature : public Chained<Armature> {
public:
    /// The armature of that name in `file` + ".json". Asking for an armature, movement or bone that is not in the
    /// file throws.
    Armature(const std::string& file, const std::string& name);
    explicit Armature(ArmatureData data);

    /// Starts the movement from its beginning. One that does not loop stays in its last pose.
    void play(const std::string& movement, PlayOptions options = {});
    /// Holds the present pose.
    void stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    /// The movement played last.
    const std::string& movement() const { return _movement; }

    Bone& getBone(const std::string& name) const;
    void hideBone(const std::string& name) { getBone(name).hideDisplay(); }
    void change(const std::string& bone, const std::string& picture) { getBone(bone).change(picture); }

    /// It may start another movement, or remove the armature.
    std::function<void(MovementEvent event, const std::string& movement)> onMovementEvent;

    void update(double seconds) override;

private:
    void pose();

    ArmatureData _data;
    std::vector<Ref<Bone>> _bones;
    std::string _movement;
    double _time = 0;
    double _speed = 1;
    bool _looping = false;
    bool _playing = false;
};

} // namespace engine
