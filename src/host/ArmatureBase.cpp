/*
 * Wraps an armature as a centred child, forwards its movement events to the virtual
 * movementHandler and starts the first movement.
 */
#include "host/ArmatureBase.hpp"

namespace host {

using namespace engine;

ArmatureBase::ArmatureBase(const Params& params)
    : _armature(make<Armature>(params.file, params.armatureName).to(*this)) {
    contentSize(_armature->contentSize()).anchor(0.5, 0.5);
    _armature->p(centre());
    _armature->onMovementEvent = [this](MovementEvent event, const std::string& movement) {
        movementHandler(*_armature, event, movement);
    };
    // Starting a movement only poses the bones, so no event reaches movementHandler during
    // construction.
    _armature->play(params.animName);
}

} // namespace host
