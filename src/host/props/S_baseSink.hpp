#pragma once

#include "host/props/StaticNode.hpp"
#include "host/props/water/Basin.hpp"
#include "host/props/water/Floating.hpp"
#include "host/props/water/Tap.hpp"
#include "host/props/water/WaterSound.hpp"
#include "host/props/water/WaterStream.hpp"

namespace host {

/// The base of the props that hold water. One with a spout makes its stream, the first of `_waters`, when it is
/// attached.
class S_baseSink : public StaticNode, public Basin {
public:
    void waterFlowsOut() override;
    void stopWater() override;
    void nodeTouchBegan(DynamicNode& item) override { item._moveAct.stop(); }
    void onExitTransitionStart() override { _waterSound.silence(); }
    bool isWaterRunning() const override { return _waters.empty() ? _isOpen : _waters.front()._openTag; }

    /// One float motion, held in `_moveAct`; odd and even indices begin in opposite directions.
    virtual void nodeFloatingAct(int index, Movable& node);
    void stopFloat() { _floating.stop(); }

    /// A tap registered on the basin, which shows itself closed whenever the water is stopped.
    Ref<Tap> _tap;

protected:
    explicit S_baseSink(const Params& params) : StaticNode(params) {}

    void playWaterSound() { _waterSound.start(*this); }
    void stopWaterSound() { _waterSound.stop(*this); }
    void cupFullWater();

    /// The prop's own box in the world, as high as this many world units.
    Rect boxOfHeight(double height) const { return tallerBox(0, height); }

    std::vector<WaterStream> _waters;
    Floating _floating;

private:
    WaterSound _waterSound;
};

} // namespace host
