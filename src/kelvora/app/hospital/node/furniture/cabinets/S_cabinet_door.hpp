#pragma once

#include "host/props/S_baseDoor.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// One of a cabinet's two hinged doors; `_tag` 1 is the left and 2 the right. Shut, it hands drops to its cabinet.
class S_cabinet_door : public S_baseDoor {
public:
    static constexpr const char* TAG = "S_cabinet_door";

    /// Its two places, in its parent's space, and how far it gives when it falls shut.
    struct DoorInfo {
        Vec2 open, close;
        double closeScale;
    };

    explicit S_cabinet_door(const Params& params);

    void loadOther() override { showShut(); }
    void initData() override;
    bool onTouchBegan2(const Touch&) override { return true; }
    void onTouchEnded2(const Touch& touch) override;
    Answer staticJudgeNode(Movable& node) override;

    void doorEvent() override { doorEvent(false); }
    /// Silent, it neither changes the status nor plays a sound: the door takes the look of the status that it has.
    void doorEvent(bool silent);
    void openDoor() override { openDoor(false); }
    void closeDoor() override { closeDoor(false); }
    void openDoor(bool silent);
    void closeDoor(bool silent);
    /// Cold air rolls out. A layout asks for it with `openFnName`.
    void loadParticle();

    const int _parentTag;
    const std::string _imgPre;
    const std::string _openFnName;
    const DoorInfo _doorInfo;
    /// The door's pictures are drawn mirrored, for a door that hangs the other way.
    const bool _isFlipX;

private:
    void showShut();
    std::string picture(Status status) const;
};

} // namespace kelvora::hospital
