#pragma once

#include "host/props/StaticNode.hpp"

namespace host {

/// A door that a tap opens and shuts. It begins shut, and its `_status` is saved.
class S_baseDoor : public StaticNode {
public:
    enum Status { Open = 1, Shut = 2 };

    /// When the door writes its `_status` into the saved world.
    enum class Saving { AtEachEvent, WhenLeft };

    /// A door that counts its two states the other way round gives the `_status` at which it is open.
    explicit S_baseDoor(const Params& params, int openStatus = Open, Saving saving = Saving::AtEachEvent);

    bool onTouchBegan2(const Touch& touch) override;

    /// The tap: unless the door is moving, it changes its status and then opens or shuts.
    virtual void doorEvent();
    virtual void openDoor() {}
    virtual void closeDoor() {}

    bool isOpen() const { return _status == _openStatus; }

    bool _isDoorMove = false;

protected:
    /// Runs a motion of the door, during which it takes no tap.
    void doorMotion(Step motion);
    /// The give of a door that has fallen shut.
    void squeeze(double factor);

private:
    int _openStatus;
    Saving _saving;
};

} // namespace host
