/*
 * Declares a ward bed that brings its own parts, positions and drop zone to `S_wardBed`.
 */
#pragma once

#include "kelvora/app/hospital/node/medical/S_wardBed.hpp"

namespace kelvora::hospital {

/// The ward bed for grown-ups.
class S_hospitalBedstead : public S_wardBed {
public:
    static constexpr const char* TAG = "S_hospitalBedstead";

    explicit S_hospitalBedstead(const Params& params);

    void loadOther() override;

protected:
    // Shows the position and returns its mouth point.
    Vec2 showPosition(bool raised) override;
    bool isInZone(const Drop& drop) const override;

private:
    void loadWheel();

    Ref<Sprite> _front;
};

} // namespace kelvora::hospital
