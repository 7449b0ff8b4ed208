#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// A gift bag with a window, through which its contents show. They are its children, here and in the saved world;
/// a tap lets them out, and that is the end of the bag.
class D_packingbag : public DynamicNode {
public:
    static constexpr const char* TAG = "D_packingbag";

    explicit D_packingbag(const Params& params);

    void onRender() override;
    void initData() override { seal(); }

    /// The item stands in the middle of the bag from now on. Saving it is up to the caller.
    void putNodeInside(DynamicNode& item);
    /// The scale at which an upright item fits in: the whole room in the middle of the bag, or a narrow share of it
    /// beside whatever else hangs in it or off the middle.
    double getNodeSize(const DynamicNode& item) const;
    /// Scales an item that hangs in the bag to fit, stands it on `place` and puts it out of reach.
    void standInside(DynamicNode& item, Vec2 place);

protected:
    void onLifted() override { seal(); }
    void onFalling() override { seal(); }
    void onTapped() override;

private:
    void seal();
    void unpack();
};

} // namespace host
