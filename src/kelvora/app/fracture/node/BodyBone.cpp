/*
 * Builds a flat double of the figure: each covered part gets one twin for its outline and one for
 * its bones. Pictures are fitted to the patient's build once, in `onRender`; from then on `update`
 * copies place, size and angle from the real parts every frame.
 */
#include "kelvora/app/fracture/node/BodyBone.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "kelvora/app/fracture/node/Forearm.hpp"

namespace kelvora::fracture {

using namespace duredirodoz;
using namespace host;

namespace {

// Twins of all parts share these two levels, so no outline can cover the bones of a neighbouring
// part.
constexpr double kOutlineZ = 0;
constexpr double kBonesZ = 1;
/// From a child's neck.
constexpr Vec2 kHeartPos{7, -19};
constexpr Vec2 kButterflyPos{-7, -38};

} // namespace

void BodyBone::onRender() {
    // Pictures are drawn for a child, who gets 1; hips twice as high would give 2.
    const double legStretch = physiqueOf(_figure.member().category).hip.y / physiqueOf(RoleCategory::Child).hip.y;
    for (const Side side : {Side::Left, Side::Right}) {
        Limb& arm = _figure.arm(side);
        cover(_figure.leg(side), "leg", "leg", {}, {arm._dir, legStretch});
        cover(arm, "arm", side == _badSide ? "broken" : "arm", {}, {arm._dir, Forearm::stretchOf(_figure)});
    }
    loadTrunk();
    cover(_figure.head(), "head", "head", {_figure.head().cw() / 2, 0}, {1, 1});
    setUpdating(true);
}

void BodyBone::loadTrunk() {
    const Physique& build = physiqueOf(_figure.member().category);
    Node& chest = cover(*_figure.arm(Side::Left).parent(), "trunk", "trunk", {0, build.neckY}, build.torsoFit);
    const auto inside = [&](const char* picture, Vec2 pos) -> Node& {
        return D::img(picture).to(chest).p(pos.x * build.torsoFit.x, build.neckY + pos.y * build.torsoFit.y);
    };
    inside("fracture/bones/heart.png", kHeartPos).cycle({A::scaleTo(0.12, 1.25), A::scaleTo(0.2, 1), A::delay(0.45)});
    // Patients have butterflies in their tummies.
    Node& butterfly = inside("fracture/bones/butterfly.png", kButterflyPos);
    butterfly.cycle({A::scaleTo(0.14, 0.4, 1), A::scaleTo(0.14, 1)});
    butterfly.cycle({A::sinBy(1.6, {14, 0}, 2, 2), A::sinBy(1.6, {-14, 0}, 2, 2)});
}

Node& BodyBone::twinOf(Node& part, double z) {
    // The returned node is not an element of the vector, so it stays valid when `_twins` grows.
    return _twins.emplace_back(Twin{make<Node>().to(*this, z), part}).node;
}

Node& BodyBone::cover(Node& part, const std::string& outline, const std::string& bones, Vec2 joint, Vec2 fit) {
    D::img("fracture/body/" + outline + ".png").to(twinOf(part, kOutlineZ)).p(joint).scale(fit.x, fit.y);
    Node& twin = twinOf(part, kBonesZ);
    D::img("fracture/bones/" + bones + ".png").to(twin).p(joint).scale(fit.x, fit.y);
    return twin;
}

void BodyBone::update(double) {
    const Affine fromWorld = worldTransform().inverse();
    for (const auto& [node, part] : _twins) {
        // The part's transform as seen from this node, which is what a direct child needs to lie
        // on it.
        const Affine lie = fromWorld * part->worldTransform();
        // One scale is read from the x axis, so uneven scaling or mirroring is not carried over;
        // `cover` puts those on the pictures. The angle is negated because `rotate` counts the
        // other way: a = 0, b = 2 gives scale 2 and rotation -90.
        node.p(lie.tx, lie.ty).scale(std::hypot(lie.a, lie.b)).rotate(-degrees(std::atan2(lie.b, lie.a)));
    }
}

} // namespace kelvora::fracture
