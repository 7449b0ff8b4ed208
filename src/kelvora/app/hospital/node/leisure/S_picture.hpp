#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A framed picture, chosen by `tag`. It swings on its nail when tapped.
class S_picture : public StaticNode {
public:
    static constexpr const char* TAG = "S_picture";

    explicit S_picture(const Params& params);

    void loadOther() override;
    bool onTouchBegan2(const Touch& touch) override;

    /// The middle half of the picture, in the world as it was when the picture was hung.
    Rect _rect;

private:
    bool _isTouch = false;
};

} // namespace kelvora::hospital
