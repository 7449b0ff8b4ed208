#pragma once

#include "host/roles/Limb.hpp"
#include "host/roles/Physique.hpp"
#include "host/roles/RoleHead.hpp"

namespace host {

enum class Pose { Standing, Dangling, Falling, Sitting, Lying };

/// The jointed figure of a character, with its origin between the feet. It knows nothing of floors, dragging or
/// saving, and never moves, turns or scales itself: whoever lays it down also turns it.
///
/// Others may run actions on the head and the limbs; the next pose puts them back.
class RoleFigure : public engine::Node {
public:
    explicit RoleFigure(const CastMember& member);

    const CastMember& member() const { return _member; }
    /// The same for all characters of one build: tall ears and hair may reach beyond it.
    engine::Size standingSize() const { return _physique.size; }
    /// How far below a seat the origin belongs when the figure sits on it.
    double seatOffset() const { return _physique.seatOffset; }
    /// In the figure's own space, at rest.
    engine::Vec2 mouthPoint() const;

    Pose pose() const { return _pose; }
    void setPose(Pose pose);
    /// Stands, giving a little at the knees.
    void land();

    Face face() const { return _head.face(); }
    void setFace(Face face) { _head.setFace(face); }
    /// Shows the face with a short gesture. The face stays until it is changed.
    /// Without `raiseHands`, the arms stay where they are.
    void playEmoji(Face face, bool raiseHands = true);

    int outfit() const { return _outfit; }
    /// A tag without an outfit leaves the figure in its underwear.
    void setOutfit(int tag);

    /// A holding arm stays held out through every pose and gesture.
    void setHolding(Side side, bool holding);
    bool isHolding(Side side) const { return armAt(side).holding; }
    /// The middle of the hand. What is attached here stands upright while the arm is holding.
    engine::Node& hand(Side side) const { return armAt(side).hand; }

    RoleHead& head() const { return _head; }
    Limb& arm(Side side) const { return armAt(side).limb; }
    Limb& leg(Side side) const { return _legs[static_cast<std::size_t>(side)].limb; }

    /// The shadow shows only while the figure stands, and only while this allows it.
    void setShadowVisible(bool visible);

private:
    struct Arm {
        Limb& limb;
        engine::Sprite& sleeve;
        engine::Node& hand;
        bool holding = false;
    };
    struct Leg {
        Limb& limb;
        engine::Sprite& trouser;
        engine::Sprite& shoe;
    };

    Arm makeArm(Side side);
    Leg makeLeg(Side side);
    const Arm& armAt(Side side) const { return _arms[static_cast<std::size_t>(side)]; }
    void addTail();
    void breathe();

    void settle(const Arm& arm);
    void settle(const Leg& leg);
    /// Lifts a free arm through the angles, holds the last one and lets the arm settle again.
    void wave(Side side, std::initializer_list<double> angles, double holdSeconds);
    void tiltHead(std::initializer_list<double> angles, double secondsEach);
    void hop(int hops);

    const CastMember& _member;
    const Physique& _physique;
    engine::Sprite& _shadow;
    /// Everything but the shadow; it hops and squashes.
    engine::Node& _body;
    /// Torso, arms and neck; it breathes.
    engine::Node& _chest;
    engine::Sprite& _torso;
    /// Gestures turn the neck, which leaves the head itself to others.
    engine::Node& _neck;
    RoleHead& _head;
    std::array<Arm, 2> _arms;
    std::array<Leg, 2> _legs;

    Pose _pose = Pose::Standing;
    int _outfit = 0;
    bool _shadowAllowed = true;
};

} // namespace host
