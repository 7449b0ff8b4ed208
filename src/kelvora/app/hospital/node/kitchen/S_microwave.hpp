#pragma once

#include "duredirodoz/Sound.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class S_microwave_door;

/// The microwave. A tap opens it; the next shuts it and cooks what is inside. Saved: `isOpenDoor`.
class S_microwave : public StaticNode {
public:
    static constexpr const char* TAG = "S_microwave";

    explicit S_microwave(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(const Touch& touch) override;
    Answer staticJudgeNode(Movable& node) override;

    void touchEvent();
    void working();
    void stopWorking();
    void openDoor(bool isInit = false);
    void closeDoor(bool isInit = false);

    bool _isOpenDoor;

private:
    void setDoor(bool open);
    /// Replaces the knob's running turn, and with it the end of a heating.
    void knobAction(double time = 0.5, double angle = 180, Callback callback = {});
    void showNum(bool shown = true) { _numNode->visible(shown); }
    void heating();
    void stopHeating();
    void playWorkingSnd();
    void stopWorkingSnd();

    bool _canTouch = true;
    Ref<S_microwave_door> _door;
    Ref<Node> _knob;
    Ref<Node> _numNode;
    Ref<Node> _red;
    OwnedSound _workingSnd;
};

} // namespace kelvora::hospital
