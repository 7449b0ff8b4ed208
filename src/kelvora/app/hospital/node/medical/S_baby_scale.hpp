#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A weighing bowl for one baby and small things. Its screen shows the weight of all that lies on it. What it does not
/// take, it hands to the prop that it stands on.
class S_baby_scale : public StaticNode {
public:
    static constexpr const char* TAG = "S_baby_scale";

    explicit S_baby_scale(const Params& params);

    void loadOther() override;
    void initData() override { changeWeight(); }
    Answer staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(DynamicNode& item) override;
    void roleTouchBegan(Role& role) override;

private:
    void loadScreen();
    void loadMask();
    bool hasRoomFor(Role& role) const;
    /// Weighs what lies on the scale, apart from one thing that is just being taken off.
    void changeWeight(const Movable* leaving = nullptr);
    void showScreen();
    void hideScreen();

    Ref<Node> _screen;
    Ref<Sprite> _num1;
    Ref<Sprite> _num2;
    bool _screenShow = false;
};

} // namespace kelvora::hospital
