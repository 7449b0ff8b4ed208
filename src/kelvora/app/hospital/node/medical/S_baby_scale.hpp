#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A weighing bowl for one baby and small things. Its screen shows the weight of all that lies on it. What it does not
/// take, it hands to the prop that it stands on.
class S_baby_scale : public StaticNode {
public:
    static constexpr const char* TAG = "S_baby_scale";

    explicit S_baby_scale(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(DynamicNode& item) override;
    void roleTouchBegan(Role& role) override;

    /// The node has been put on (type 1) or is being taken off (type 2). The sum is weighed again from what lies on
    /// the scale, so that it can neither fall below nothing nor keep what the cap cut off.
    void changeWeight(const Movable& node, int type);
    /// The node is being taken off; the screen goes dark when nothing else lies on the scale.
    void judgeHaveChildren(const Movable& node);
    void partNodeFall(Role& role);

    bool _haveBaby = false;
    /// In tenths of a kilogram.
    int _numValue = 0;

private:
    void loadScreen();
    void loadMask();
    void showScreen();
    void hideScreen();

    Ref<Node> _screen;
    Ref<Sprite> _num1;
    Ref<Sprite> _num2;
    bool _screenShow = false;
};

} // namespace kelvora::hospital
