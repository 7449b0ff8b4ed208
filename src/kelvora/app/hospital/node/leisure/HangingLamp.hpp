#pragma once

#include "host/props/S_baseLamp.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A lamp that hangs from its top point, with one picture for each state.
class HangingLamp : public S_baseLamp {
public:
    /// The shade may be wider than the lamp's box.
    bool hitTest(Vec2 world) const override;

protected:
    HangingLamp(const Params& params, std::string prePath, Size size);

    void loadLamp() override;
    void lampEvent() override;
    void ceilingLampEffect() override;
    virtual Step bounce() const = 0;

    const std::string _prePath;

private:
    std::string picture() const;

    Ref<Sprite> _imgNode;
    Action _lampEff;
};

} // namespace kelvora::hospital
