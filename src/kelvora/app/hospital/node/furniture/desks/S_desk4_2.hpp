/*
 * Declares a desk that judges each dropped node itself and has its own way of giving a node a
 * fixed place.
 */
#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The children's doctor's desk.
class S_desk4_2 : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk4_2";

    explicit S_desk4_2(const Params& params);

    Answer staticJudgeNode(Movable& node) override;
    void placeFixPos(Movable& node) override;
};

} // namespace kelvora::hospital
