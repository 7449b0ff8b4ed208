#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The kitchenware rack with its two hooks. It refuses drops itself; the space around the hooks hands them in.
class S_storage_shelf : public StaticNode {
public:
    static constexpr const char* TAG = "S_storage_shelf";

    explicit S_storage_shelf(const Params& params);

    void loadOther() override;
    void initData() override;

    /// Hangs a released item on the nearest free hook, if there is one.
    bool placeNodeToShelf(DynamicNode& item);

private:
    void resetSeats();
    /// The x of the free hook nearest to the point.
    std::optional<double> vacancyCheck(Vec2 pos) const;
    void shakeShelf();

    /// Which hooks are taken.
    std::array<bool, 2> _vacancys{};
    bool _shakeing = false;
};

} // namespace kelvora::hospital
