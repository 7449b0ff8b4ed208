#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The reception desk. Patients, also on wheels, line up in front of it.
class S_desk1_4 : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk1_4";

    explicit S_desk1_4(const Params& params);

    Answer staticJudgeNode(Movable& node) override;
    void placeFixPos(Movable& node) override;
    /// Stands the node `disy` screen points above the floor's lower edge, at its own x.
    void placeFixPos(Movable& node, double disy);
};

} // namespace kelvora::hospital
