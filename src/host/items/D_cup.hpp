#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

class Basin;

/// A tumbler, in three patterns by `tag`. It fills under a running tap, and a tap of the finger pours it out.
class D_cup : public DynamicNode {
public:
    static constexpr const char* TAG = "D_cup";
    enum Status { Empty = 1, Full = 2 };

    explicit D_cup(const Params& params);

    void onRender() override;
    void setNodeStatus(int status) override;

    /// Fills, if the basin's water runs.
    void canAppearWater(const Basin& basin);

protected:
    void onPlaced() override;
    void onTapped() override;

private:
    double level() const { return _status == Full ? 1 : 0; }

    Ref<Sprite> _water;
};

} // namespace host
