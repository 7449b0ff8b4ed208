#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The open box of the ambulance: a floor for patients and the stretcher, a small table, and a heart monitor that a
/// tap switches. A drag that begins on it scrolls the world.
class S_ambulance_place : public StaticNode {
public:
    static constexpr const char* TAG = "S_ambulance_place";

    explicit S_ambulance_place(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;

    bool onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

private:
    enum Screen { On = 1, Off = 2 };

    void loadMachine();
    Rect screenTapArea() const;

    Screen _openTag;
    Ref<Sprite> _machine;
};

} // namespace kelvora::hospital
