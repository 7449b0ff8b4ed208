/*
 * Declares a ward bed that differs from `S_wardBed` in its parts, positions and drop limits.
 */
#pragma once

#include "kelvora/app/hospital/node/medical/S_wardBed.hpp"

namespace kelvora::hospital {

/// The ward bed for children.
class S_hospitalChildBed : public S_wardBed {
public:
    static constexpr const char* TAG = "S_hospitalChildBed";

    explicit S_hospitalChildBed(const Params& params);

    void loadOther() override;

protected:
    Vec2 showPosition(bool raised) override;
    bool isInZone(const Drop& drop) const override;
    // Can only narrow the base class's answer, by refusing drops that are too high.
    bool judgeDynamicNode(const Drop& drop) const override;
};

} // namespace kelvora::hospital
