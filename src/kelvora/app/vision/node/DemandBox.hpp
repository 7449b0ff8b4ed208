#pragma once

#include "kelvora/app/vision/node/EyeTest.hpp"

namespace kelvora::vision {

/// The patient's thought bubble, which asks for three different animals in turn.
class DemandBox : public Sprite {
public:
    explicit DemandBox(EyeTest& main);

    static std::string pictureOf(int animal);

    void onRender() override;

    void enterAct(Callback entered);
    /// Ticks off the animal that was asked for, then asks for the next or ends the stage.
    void nextDemand();

    int getNowDemand() const { return _nowDemand; }
    Vec2 getDemandWorldPos() const { return _demandNode->worldpoint(); }

private:
    void createDemand();

    EyeTest& _main;
    /// Still to be asked for, in order.
    std::vector<int> _demands;
    int _nowDemand = 0;
    Ref<Sprite> _demandNode;
    Action _floatAct;
};

} // namespace kelvora::vision
