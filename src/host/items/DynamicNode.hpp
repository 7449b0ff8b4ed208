#pragma once

#include "host/life/Movable.hpp"

namespace host {

/// The base of every item. By itself it is a picture, `_imgName`, that can be carried and put down.
///
/// The operations that props may ask of any item do nothing here; the kinds to which they mean something override
/// them.
class DynamicNode : public Movable {
public:
    static constexpr NodeKind KIND = NodeKind::DynamicNode;

    explicit DynamicNode(const Params& params) : Movable(KIND, params) {}

    /// Sets and saves `_status`. A kind whose look depends on it overrides this and calls it first.
    virtual void setNodeStatus(int status);

    /// While it lies in a drawer, nothing can be put on it.
    virtual void placeToNotStack() { _ignoreDetect = true; }
    virtual void takeOutoNotStack() { _ignoreDetect = false; }

    /// Food is cooked.
    virtual void ripening(bool /*cooked*/) {}
    /// Water washes it.
    virtual void dirtyFadeOut() {}
    /// It is about to be wrapped, and lets go of a balloon if it has one.
    virtual void removeBallon() {}

    /// Set while the item is being opened.
    bool _opening = false;
    /// No bin swallows it.
    bool _ignoreDustbin = false;
    /// The angle at which it hangs from a hook.
    double _shelfAngle = 0;

protected:
    /// With a soft shadow while it stands on the floor. That is drawn, not hung in, so it is part of no box.
    void draw(Painter& painter, const DrawState& state) override;

    /// The picture that `_tag` chooses among the `count` numbered ones of a folder under "hospital/dynamic".
    std::string pictureOfTag(std::string_view folder, int count) const;
};

} // namespace host
