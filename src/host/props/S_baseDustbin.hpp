#pragma once

#include "host/props/StaticNode.hpp"

namespace host {

/// An open bin: an item that is dropped on it hops in, shrinks and leaves the world. A tap squashes it.
class S_baseDustbin : public StaticNode {
public:
    static constexpr const char* TAG = "S_baseDustbin";

    explicit S_baseDustbin(const Params& params);

    Answer staticJudgeNode(Movable& node) override;
    bool onTouchBegan2(const Touch& touch) override;

    /// Swallows the item.
    void drop(DynamicNode& item);
    virtual void createParticle();
    /// A short shake.
    virtual void feedback(Callback done = {});

protected:
    /// The way of an item into the bin.
    struct Hop {
        double z = 1000;
        double landingY = 50;
        double arc = 80;
        double shrink = 0.5;
    };

    /// Whether the node is an item that may be thrown away, released over the bin, and narrow enough.
    bool swallows(Movable& node);
    /// An open book would not fit.
    static void shutBook(Movable& node);
    /// The tap's reaction: wide, then as tall as `stretch`, then as before. `_isTouch` is set meanwhile.
    void squash(double stretch = 1.1);
    /// The item has arrived, and is about to go.
    virtual void onSwallowed(DynamicNode&) {}
    /// The flag that is set while an item is being swallowed.
    virtual bool& droppingFlag() { return _dropping; }

    Hop _hop;
    /// How much of an item's width has to fit into the bin's.
    double _widthShare = 0.6;
    bool _dropping = false;
    bool _isTouch = false;
};

} // namespace host
