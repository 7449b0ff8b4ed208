#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The body of the playroom's open cabinet. Its compartments are its children, of class `S_cabinet_grid`.
class S_cabinet : public StaticNode {
public:
    static constexpr const char* TAG = "S_cabinet";

    explicit S_cabinet(const Params& params);

    void loadOther() override;
};

} // namespace kelvora::hospital
