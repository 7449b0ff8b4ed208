/*
 * Shows the patient's head, sad at first and breathing, in a porthole. `feel` changes the face but
 * bounces the whole window, which leaves the head's own scale to the breathing.
 */
#include "kelvora/app/fracture/node/Onlooker.hpp"

#include "kelvora/app/fracture/CommonAction.hpp"

namespace kelvora::fracture {

using namespace engine;
using namespace host;

namespace {

constexpr Vec2 kChin{85, 30};
constexpr double kHeadScale = 0.88;
constexpr double kBounce = 0.6;

} // namespace

Onlooker::Onlooker(const CastMember& patient)
    : Sprite("fracture/popup/porthole.png"), _head(make<RoleHead>(patient).to(*this)) {
    _head.p(kChin).scale(kHeadScale);
    _head.setFace(Face::Sad);
    FractureCommonAct::breathing(_head, kHeadScale);
}

void Onlooker::feel(Face face) {
    _head.setFace(face);
    FractureCommonAct::feedback(*this, kBounce);
}

} // namespace kelvora::fracture
