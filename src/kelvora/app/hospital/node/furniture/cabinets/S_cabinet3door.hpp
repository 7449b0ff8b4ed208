#pragma once

#include "host/props/S_baseDoor.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The door of the lower cupboard number `_tag`, in whichever cupboard cabinet the floor has.
class S_cabinet3door : public S_baseDoor {
public:
    static constexpr const char* TAG = "S_cabinet3door";
    enum Status { Closed = 1, Open = 2 };

    explicit S_cabinet3door(const Params& params);

    void onRender() override;
    Answer staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override { _myInfo.params.set("status", _status); }

    void openDoor() override;
    void closeDoor() override;

    const std::string _imgNamePre;
    const bool _isFilpX;
    const Vec2 _closePos;
    const Vec2 _openPos;

private:
    void showStatus();
};

} // namespace kelvora::hospital
