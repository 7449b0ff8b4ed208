#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class S_right_cabinet;

/// A sliding door of the wardrobe, named "door1" or "door2". It stays where it was left.
class S_right_cabinet_door : public StaticNode {
public:
    static constexpr const char* TAG = "S_right_cabinet_door";

    explicit S_right_cabinet_door(const Params& params);

    void loadOther() override;
    bool onTouchBegan2(const Touch& touch) override;

    const std::string _name;
    Ref<S_right_cabinet> _cabinet;
    /// Set while it slides.
    bool _touchLock = false;
};

} // namespace kelvora::hospital
