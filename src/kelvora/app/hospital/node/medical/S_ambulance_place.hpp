#pragma once

#include "host/life/Drop.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The open box of the ambulance: a floor for patients and the stretcher, a small table, and a heart monitor that a
/// tap switches. A drag that begins on it scrolls the world.
class S_ambulance_place : public StaticNode {
public:
    static constexpr const char* TAG = "S_ambulance_place";

    explicit S_ambulance_place(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;

    bool onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

private:
    enum Screen { On = 1, Off = 2 };

    void loadMachine();
    /// Marks out the screen's tap area, the table and the floor.
    void initEvent();

    Screen _openTag;
    Ref<Sprite> _machine;
    Rect _rect;
    Rect _tableRect;
    /// The floor, where the drop point of what lies there is kept.
    RectZone _putLimit;
};

} // namespace kelvora::hospital
