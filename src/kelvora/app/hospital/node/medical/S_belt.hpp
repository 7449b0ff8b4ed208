#pragma once

#include "kelvora/app/hospital/node/medical/S_callButton.hpp"

namespace kelvora::hospital {

/// The strip of sockets and gauges above a ward bed. The ward monitor finds it by its param `beltName`.
class S_belt : public StaticNode {
public:
    static constexpr const char* TAG = "S_belt";

    explicit S_belt(const Params& params);

    void loadOther() override;

    Ref<S_callButton> _btn_call;
};

} // namespace kelvora::hospital
