#pragma once

#include <vector>

namespace host {

class WaterStream;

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
    /// Its streams of water, if it lists them: the first one's `_openTag` tells a cup whether water runs into it.
    std::vector<const WaterStream*> _waters;

    /// What its cups go by: the first stream's flag, or, in a basin that lists none, `_isOpen`.
    bool isWaterRunning() const;

protected:
    ~Basin() = default;
};

} // namespace host
