#pragma once

#include "engine/skeleton/Armature.hpp"

namespace host {

/// Base of a character that is drawn by a skeleton. It has its armature's size and is anchored at its centre.
class ArmatureBase : public engine::Node {
public:
    struct Params {
        std::string file;
        std::string armatureName;
        /// The first movement.
        std::string animName;
    };

    explicit ArmatureBase(const Params& params);

    /// Ends the calls of `movementHandler`. The movement itself plays on, so that a farewell is still seen.
    void stop() { _armature->onMovementEvent = nullptr; }

protected:
    virtual void movementHandler(engine::Armature&, engine::MovementEvent, const std::string& /*movement*/) {}

    engine::Ref<engine::Armature> _armature;
};

} // namespace host
