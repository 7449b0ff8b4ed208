#pragma once

#include "host/props/StaticNode.hpp"

namespace host {

/// A door that a tap opens and shuts. It begins shut, and its `_status` is saved.
class S_baseDoor : public StaticNode {
public:
    enum Status { Open = 1, Shut = 2 };

    explicit S_baseDoor(const Params& params);

    bool onTouchBegan2(const Touch& touch) override;

    /// The tap: unless the door is moving, it changes its status and then opens or shuts.
    virtual void doorEvent();
    virtual void openDoor() {}
    virtual void closeDoor() {}

    bool isOpen() const { return _status == Open; }

    bool _isDoorMove = false;

protected:
    /// The give of a door that has fallen shut. It takes no tap meanwhile.
    void squeeze(double factor);
};

} // namespace host
