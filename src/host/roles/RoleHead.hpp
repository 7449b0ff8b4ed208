#pragma once

#include "engine/scene/Sprite.hpp"
#include "host/roles/Cast.hpp"

#include <array>

namespace host {

enum class Face { Calm, Sad, Laugh, Proud, Happy, Amazed, Asleep };

/// The face of an emoji name: "sad", "laugh", "proud", "happy", "amazed" or "sleep".
std::optional<Face> faceNamed(std::string_view name);

/// A character's head with its changing face. Its box is the skull without ears and hair, anchored at the chin.
class RoleHead : public engine::Node {
public:
    explicit RoleHead(const CastMember& member);

    Face face() const { return _face; }
    void setFace(Face face);
    /// An empty path takes the hat off.
    void setHat(std::string_view picture);

    engine::Sprite& eyes() const { return _eyes; }
    engine::Sprite& brows() const { return _brows; }
    /// Only marks the place: the nose is drawn with the head.
    engine::Node& nose() const { return _nose; }
    engine::Sprite& mouth() const { return _mouth; }
    std::array<engine::Node*, 4> features() const { return {&_eyes, &_brows, &_nose, &_mouth}; }

    /// What lifts a mask that hangs from the nose so that it covers nose and mouth.
    static constexpr engine::Vec2 kOxygenMaskOffset{0, 9};

private:
    void blinkNowAndThen();
    void showAccent();

    const CastMember& _member;
    engine::Sprite& _eyes;
    engine::Sprite& _brows;
    engine::Node& _nose;
    engine::Sprite& _mouth;
    engine::Sprite& _hat;
    /// The tear, sparkle or dream that goes with a face.
    engine::Ref<engine::Node> _accent;
    engine::Action _blink;
    Face _face = Face::Calm;
};

} // namespace host
