#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The canteen kitchen's worktop, which runs into the room.
class S_kitchen_desk : public StaticNode {
public:
    static constexpr const char* TAG = "S_kitchen_desk";

    explicit S_kitchen_desk(const Params& params);

    Answer staticJudgeNode(Movable& node) override;
    Rect getInteractiveBox() const override { return tallerBox(3); }
};

} // namespace kelvora::hospital
