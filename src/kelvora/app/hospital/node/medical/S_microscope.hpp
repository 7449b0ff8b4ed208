#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The laboratory's microscope. A tap opens the view through it.
class S_microscope : public StaticNode {
public:
    static constexpr const char* TAG = "S_microscope";

    explicit S_microscope(const Params& params);

    void loadOther() override;
    bool onTouchBegan2(const Touch& touch) override;
    Answer staticJudgeNode(Movable& node) override;

private:
    bool _isTouch = false;
};

} // namespace kelvora::hospital
