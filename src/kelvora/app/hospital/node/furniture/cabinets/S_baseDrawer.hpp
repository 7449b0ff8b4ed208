#pragma once

#include "host/life/Drop.hpp"
#include "host/props/S_normal.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// What the two kinds of drawer share. A drawer is built shut at every visit; while it is, a cover lies over it.
class S_baseDrawer : public StaticNode {
public:
    enum Orientation { Open = -1, Shut = 1 };

    explicit S_baseDrawer(const Params& params);

    void nodeTouchBegan(DynamicNode& item) override;

    bool isOpen() const { return _orientation == Open; }
    /// Opening gives the contents the absolute value of their z, and shutting turns its sign.
    void zorderUporDown(Orientation direction);

    Orientation _orientation = Shut;
    /// Set while it slides.
    bool _isTouch = false;

protected:
    static constexpr double kFrontDepth = 600;
    static constexpr double kCoverDepth = 10000;

    /// Turns `_orientation`, with its sound.
    void beginSlide();
    /// The slide in the present direction, by an offset that is given for shutting.
    Step slideStep(Vec2 offset) const;
    void slide(Vec2 offset);

    /// The drop with the size of the node's whole box, from the corner of its drop box.
    Drop measure(Movable& node);
    static bool isWearable(const Movable& node) { return node.is("d_clothes") || node.is("d_hat"); }
    /// With all that it carries, in floor units.
    static Size wholeSize(const Movable& node);

    Ref<host::S_normal> _mask;
};

} // namespace kelvora::hospital
