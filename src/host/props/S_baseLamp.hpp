#pragma once

#include "host/props/StaticNode.hpp"

namespace host {

/// A lamp that a tap switches. It starts out lit, and its state is saved.
class S_baseLamp : public StaticNode {
public:
    /// The values of `_status`.
    enum Status { Lit = 1, Dark = 2 };

    explicit S_baseLamp(const Params& params);

    void loadOther() override;
    bool onTouchBegan2(const Touch& touch) override;

    bool isLit() const { return _status == Lit; }

protected:
    /// These two run once the lamp has its size. The light is built shining.
    virtual void loadLamp() = 0;
    virtual void loadLight() {}

    /// Switches over.
    virtual void lampEvent();
    /// What the lamp's body does when it is tapped.
    virtual void ceilingLampEffect() {}
    virtual void openLight() {}
    virtual void closeLight() {}

    Size _contenterSize;
};

} // namespace host
