/*
 * Builds a character as a tree of nodes and animates it. The body carries the legs and the chest,
 * and the chest carries torso, lap, neck and arms, so breathing moves the upper half while the
 * legs stand still. setPose stops what the body and neck are doing, shows or hides the lap, and
 * then settles each limb into the stance of the pose. Gestures run on top of that, and a wave ends
 * by settling its arm again. setOutfit swaps the pictures without changing the pose.
 */
#include "host/roles/RoleFigure.hpp"

#include "engine/action/Steps.hpp"
#include "host/roles/Lap.hpp"
#include "host/roles/Outfit.hpp"

namespace host {
namespace {

using namespace engine::steps;
using engine::make;
using engine::Sprite;
using engine::Step;
using engine::Steps;
using engine::Vec2;

// Where the joint lies in each picture, as an anchor
constexpr Vec2 kTorsoAnchor{0.5, 72.0 / 76};
constexpr Vec2 kSleeveAnchor{0.5, 38.0 / 50};
constexpr Vec2 kTrouserAnchor{0.5, 42.0 / 50};
constexpr Vec2 kShoeAnchor{0.5, 2.0 / 26};
constexpr Vec2 kSoleAnchor{0.5, 0.36};

constexpr double kChinBelowNeck = 6;
constexpr Vec2 kTailRoot{16, 38};
constexpr double kTailZ = -2;
constexpr double kLegZ = -1;
/// In front of the head, which would hide raised arms and what they hold.
constexpr double kArmZ = 1;

constexpr double kSettleSeconds = 0.15;
constexpr double kWaveSeconds = 0.2;
constexpr double kHoldingAngle = 62;
constexpr double kBreathDepth = 1.6;
constexpr double kBreathSeconds = 1.3;
constexpr double kHopHeight = 12;
constexpr double kHopSeconds = 0.32;

/// Angles away from the body. The limbs swing by `sway` about them, and take `beat` seconds each way.
struct Stance {
    double arms;
    double legs = 0;
    double sway = 0;
    double beat = 0;
};

// Sitting takes its leg angle from the build: 34 degrees for a baby, 10 for a child, 1 for an
// adult.
Stance stanceOf(Pose pose, const Physique& physique) {
    switch (pose) {
    case Pose::Dangling: return {.arms = 38, .legs = 7, .sway = 11, .beat = 0.42};
    case Pose::Falling: return {.arms = 112, .legs = 20, .sway = 12, .beat = 0.12};
    case Pose::Sitting: return {.arms = 2, .legs = physique.seatedLegAngle};
    case Pose::Lying: return {.arms = 9, .legs = 2};
    case Pose::Standing: break;
    }
    return {.arms = 22};
}

Step turnTo(double seconds, double angle) {
    return easing(sineInOut, rotateTo(seconds, angle));
}

/// Both sides sway the same way round, so that one limb lifts as the other sinks.
void turnAndSway(Limb& limb, double angle, const Stance& stance) {
    const double rest = limb.outward(angle);
    Steps steps{turnTo(kSettleSeconds, rest)};
    if (stance.sway > 0) {
        // Sway is added without regard to the side. Dangling, the right arm rests at -38 and the
        // left at 38; adding 11 gives -27 and 49, so the right sinks while the left lifts.
        steps.push_back(cycle({turnTo(stance.beat, rest + stance.sway), turnTo(stance.beat, rest - stance.sway)}));
    }
    // An earlier sway cycles without end and would fight the new steps for the rotation.
    limb.stopAllActions();
    limb.line(std::move(steps));
}

// Valid only once the constructor has added the lap to the chest.
Lap& lapOf(const engine::Node& chest) {
    return *chest.childrenOf<Lap>().front();
}

/// Shows the shoe or, where the leg sticks out from a seat, the sole of the shoe or of the bare foot.
void dressFoot(Sprite& foot, const RoleFigure& figure, const Lap& lap) {
    const Physique& physique = physiqueOf(figure.member().category);
    // Can be dereferenced because setOutfit stores only tags that it has found in the table.
    const Outfit& outfit = *findOutfit(figure.outfit());
    // For a seated child the sole's height is 1 / 0.8 = 1.25, which the leg's own 0.8 brings back
    // to 1.
    if (figure.pose() == Pose::Sitting && lap._showsSoles) {
        foot.display(outfit.hasShoes ? outfit.picture("sole") : figure.member().picture("sole")).show();
        // The sole faces the viewer, so it is not foreshortened with the leg.
        foot.anchor(kSoleAnchor).scale(physique.shoeFit, physique.shoeFit / physique.seatedLegScale);
    } else {
        foot.display(outfit.hasShoes ? outfit.picture("shoe") : "").visible(outfit.hasShoes);
        foot.anchor(kShoeAnchor).scale(physique.shoeFit);
    }
}

} // namespace

// Members are initialised in the order of their declaration. makeArm and makeLeg read the member,
// the physique, the chest and the body, so those must be declared before the limbs.
RoleFigure::RoleFigure(const CastMember& member)
    : _member(member), _physique(physiqueOf(member.category)), _shadow(make<Sprite>("cast/shadow.png").to(*this)),
      _body(make<Node>().to(*this)), _chest(make<Node>().to(_body)), _torso(make<Sprite>().to(_chest)),
      _neck(make<Node>().to(_chest)), _head(make<RoleHead>(member).to(_neck)),
      _arms{makeArm(Side::Left), makeArm(Side::Right)}, _legs{makeLeg(Side::Left), makeLeg(Side::Right)} {
    _shadow.py(2).scale(_physique.torsoFit.x);
    _torso.anchor(kTorsoAnchor).py(_physique.neckY).scale(_physique.torsoFit.x, _physique.torsoFit.y);
    // Has to exist before setOutfit, which dresses it and asks it how to show the feet.
    make<Lap>(member.category).to(_chest);
    _neck.py(_physique.neckY - kChinBelowNeck);
    _head.scale(_physique.headScale);
    if (member.hasTail) addTail();
    setOutfit(member.outfit);
    breathe();
}

RoleFigure::Arm RoleFigure::makeArm(Side side) {
    Limb& limb = make<Limb>(side, _member.picture("arm")).to(_chest, kArmZ);
    limb.p(limb._dir * _physique.shoulder.x, _physique.shoulder.y);
    limb.rotate(limb.outward(stanceOf(Pose::Standing, _physique).arms));
    // The hand is turned back by the holding angle, so that an item stands upright in a raised
    // arm: on the right, -62 for the arm and 62 for the hand add up to 0.
    return {limb, limb.addCover().anchor(kSleeveAnchor).scale(_physique.sleeveFit.x, _physique.sleeveFit.y),
            make<Node>().to(limb).py(-_physique.armLength).rotate(-limb.outward(kHoldingAngle))};
}

RoleFigure::Leg RoleFigure::makeLeg(Side side) {
    Limb& limb = make<Limb>(side, _member.picture("leg")).to(_body, kLegZ);
    limb.p(limb._dir * _physique.hip.x, _physique.hip.y);
    // The shoe lies as far below the joint as the hip is above the ground, 48 for a child, which
    // puts it at the feet.
    return {limb, limb.addCover().anchor(kTrouserAnchor).scale(_physique.trouserFit.x, _physique.trouserFit.y),
            limb.addCover().py(-_physique.hip.y)};
}

void RoleFigure::addTail() {
    Node& tail = make<Sprite>(_member.picture("tail")).to(_body, kTailZ).anchor(0, 0).p(kTailRoot);
    tail.cycle({turnTo(0.7, 9), turnTo(0.7, 0)});
}

void RoleFigure::breathe() {
    // These moves set the chest's position outright, so anything else that shifts the figure has
    // to move the body instead, as setPose does for a seat.
    _chest.cycle(
        {easing(sineInOut, moveTo(kBreathSeconds, {0, -kBreathDepth})), easing(sineInOut, moveTo(kBreathSeconds, {}))});
}

Vec2 RoleFigure::mouthPoint() const {
    // A seated body is lowered by the sink, so the mouth goes down with it. Breathing and a tilted
    // head are not counted.
    const double sink = _pose == Pose::Sitting ? lapOf(_chest)._sink : 0;
    return _neck.point() + Vec2{0, _head.mouth().py() * _physique.headScale - sink};
}

void RoleFigure::setPose(Pose pose) {
    _pose = pose;
    for (Node* part : {&_body, &_neck, static_cast<Node*>(&_head)}) {
        part->stopAllActions();
        part->rotate(0);
    }
    Lap& lap = lapOf(_chest);
    // Set before the limbs settle, because the legs read it to choose between knee and hip.
    lap.visible(pose == Pose::Sitting);
    // Also undoes the offset or squash that a hop or landing leaves when it is stopped halfway.
    _body.p(0, lap.visible() ? -lap._sink : 0).scale(1);
    for (const Arm& arm : _arms) settle(arm);
    for (const Leg& leg : _legs) settle(leg);
    setShadowVisible(_shadowAllowed);
}

void RoleFigure::land() {
    // Comes first, since it stops the body's actions and would cut off the squash that follows.
    setPose(Pose::Standing);
    _body.line({scaleTo(0.07, 1.06, 0.92), easing(backOut, scaleTo(0.18, 1))});
}

void RoleFigure::settle(const Arm& arm) {
    // A raised, holding arm keeps its angle in every pose, and with no sway given it stays still.
    const Stance stance = arm.holding ? Stance{.arms = kHoldingAngle} : stanceOf(_pose, _physique);
    turnAndSway(arm.limb, stance.arms, stance);
}

void RoleFigure::settle(const Leg& leg) {
    const Stance stance = stanceOf(_pose, _physique);
    turnAndSway(leg.limb, stance.legs, stance);
    const Lap& lap = lapOf(_chest);
    // A seated child's knee is at x 18 and y 36 + 4 = 40. The body is lowered by 4, so the leg
    // hangs from 36, the height of the seat.
    const Vec2 joint = lap.visible() ? lap.knee() : _physique.hip;
    leg.limb.p(leg.limb._dir * joint.x, joint.y);
    leg.limb.foreshorten(kSettleSeconds, lap.visible() ? _physique.seatedLegScale : 1);
    dressFoot(leg.shoe, *this, lap);
}

void RoleFigure::playEmoji(Face face, bool raiseHands) {
    // Without raised hands the arms keep their stance, while the head and the hop still play.
    const auto arms = [&](Side side, std::initializer_list<double> angles, double holdSeconds) {
        if (raiseHands) wave(side, angles, holdSeconds);
    };
    setFace(face);
    switch (face) {
    case Face::Sad: tiltHead({-5, 5, -4, 0}, 0.55); break;
    case Face::Laugh:
        // The parts run side by side: seven tilts take 1.4 seconds, six arm swings 1.2 and three
        // hops 0.96.
        tiltHead({-6, 6, -6, 6, -6, 6, 0}, kWaveSeconds);
        for (const Side side : {Side::Left, Side::Right}) arms(side, {75, 50, 75, 50, 75, 50}, 0);
        hop(3);
        break;
    case Face::Proud:
        // The repeated -7 holds the tilt for another half second before the head comes back.
        tiltHead({-7, -7, 0}, 0.5);
        arms(Side::Right, {120, 95, 120}, 0.8);
        break;
    case Face::Happy:
        for (const Side side : {Side::Left, Side::Right}) arms(side, {115, 90, 115}, 0.3);
        hop(2);
        break;
    case Face::Amazed:
        for (const Side side : {Side::Left, Side::Right}) arms(side, {80}, 0.7);
        hop(1);
        break;
    case Face::Asleep: tiltHead({5}, 0.6); break;
    case Face::Calm: tiltHead({0}, kSettleSeconds); break;
    }
}

void RoleFigure::wave(Side side, std::initializer_list<double> angles, double holdSeconds) {
    const Arm& arm = armAt(side);
    // An arm that holds something stays up with its item, and a lying figure keeps its arms down.
    if (arm.holding || _pose == Pose::Lying) return;
    Steps steps;
    for (const double angle : angles) steps.push_back(turnTo(kWaveSeconds, arm.limb.outward(angle)));
    steps.push_back(delay(holdSeconds));
    // Looks up the arm and pose when the wave ends, so it settles correctly if either has changed
    // meanwhile.
    steps.push_back(fn([this, side] { settle(armAt(side)); }));
    arm.limb.stopAllActions();
    arm.limb.line(std::move(steps));
}

void RoleFigure::tiltHead(std::initializer_list<double> angles, double secondsEach) {
    Steps steps;
    for (const double angle : angles) steps.push_back(turnTo(secondsEach, angle));
    _neck.stopAllActions();
    _neck.line(std::move(steps));
}

void RoleFigure::hop(int hops) {
    // A hop starts and ends at the body's origin, which would lift a seated figure out of its
    // seat.
    if (_pose != Pose::Standing) return;
    _body.stopAllActions();
    _body.p({}).scale(1).one(jumpTo(kHopSeconds * hops, {}, kHopHeight, hops));
}

void RoleFigure::setOutfit(int tag) {
    const Outfit* known = findOutfit(tag);
    // An unknown tag shows the underwear, so the table must keep its row for that tag.
    const Outfit& outfit = known ? *known : *findOutfit(kUnderwearTag);
    // Stored before the feet are dressed, because dressFoot reads the tag back from the figure.
    _outfit = outfit.tag;

    const auto wear = [&outfit](Sprite& sprite, std::string_view piece, bool present) {
        sprite.display(present ? outfit.picture(piece) : "").visible(present);
    };
    wear(_torso, "torso", true);
    lapOf(_chest).display(outfit.picture("lap"));
    for (const Arm& arm : _arms) wear(arm.sleeve, "sleeve", outfit.hasSleeves);
    for (const Leg& leg : _legs) {
        wear(leg.trouser, "trouser", outfit.hasTrousers);
        dressFoot(leg.shoe, *this, lapOf(_chest));
    }
    _head.setHat(outfit.hasHat ? outfit.picture("hat") : "");
}

void RoleFigure::setHolding(Side side, bool holding) {
    // Relies on the arms being stored in the order of Side, left and then right.
    Arm& arm = _arms[static_cast<std::size_t>(side)];
    arm.holding = holding;
    settle(arm);
}

void RoleFigure::setShadowVisible(bool visible) {
    // The wish is remembered apart from the pose, so that setPose can bring the shadow back when
    // the figure stands again.
    _shadowAllowed = visible;
    _shadow.visible(visible && _pose == Pose::Standing);
}

} // namespace host
