#pragma once

namespace host {

/// A prop in which water runs, as its tap and its cups see it.
class Basin {
public:
    static constexpr int kClearWater = 4;

    virtual void waterFlowsOut() = 0;
    virtual void stopWater() = 0;
    /// Raises the standing water alone, in a basin that has any.
    virtual void loadWave() {}

    /// Whether the water runs. It is never saved.
    bool _isOpen = false;
    int _colorId = kClearWater;
    /// What its cups go by: in a basin with a spout, the flag of the first of its `_waters`.
    virtual bool isWaterRunning() const { return _isOpen; }

protected:
    ~Basin() = default;
};

} // namespace host
