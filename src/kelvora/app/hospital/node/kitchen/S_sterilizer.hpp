#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class S_sterilizer_door;

/// The sterilizing cabinet, with two racks for low items. Its cleaning is a show: the items stay as they are.
class S_sterilizer : public StaticNode {
public:
    static constexpr const char* TAG = "S_sterilizer";

    explicit S_sterilizer(const Params& params);

    void loadOther() override;
    void initData() override;
    /// The open door is seen edge on, so a tap on the cabinet works it too.
    bool onTouchBegan2(const Touch& touch) override;
    Answer staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(DynamicNode& item) override;

    /// The working cycle: the lamps blink over, the inside pulses, and the lamps blink back.
    void hideAction();
    /// Ends the cycle at once.
    void showIdle();

    /// The sparkle of cleanliness.
    Ref<Node> _particle;

private:
    void loadDisinfectParticle();
    void disinfectLightAction(Node& lamp);
    void stopDisinfectLightAction(Node& lamp);
    static void childNotDetect(Node& node);
    static void childCanDetect(Node& node);

    Ref<S_sterilizer_door> _door;
    /// The idle lamp, the working lamp behind it, and the glow inside.
    Ref<Node> _light1, _light2, _light3;
    Action _disinfectAct;
};

} // namespace kelvora::hospital
