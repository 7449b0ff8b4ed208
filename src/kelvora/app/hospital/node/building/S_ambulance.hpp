#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The ambulance in the bay. It is muddy for as long as somebody waits for the car wash.
class S_ambulance : public StaticNode {
public:
    static constexpr const char* TAG = "S_ambulance";

    explicit S_ambulance(const Params& params);

    void onRender() override;

    /// With `isInit` the dirt is there at once.
    void showDirty(bool isInit);
    bool isDirty() const { return static_cast<bool>(_dirt); }

private:
    Ref<Sprite> _dirt;
};

} // namespace kelvora::hospital
