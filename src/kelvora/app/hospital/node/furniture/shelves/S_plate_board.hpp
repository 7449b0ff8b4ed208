#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The canteen's plate table. Nothing can be stacked on what stands on the lower of its two boards.
class S_plate_board : public StaticNode {
public:
    static constexpr const char* TAG = "S_plate_board";

    explicit S_plate_board(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(DynamicNode& item) override;
    Rect getInteractiveBox() const override { return tallerBox(1, 50); }

    /// The depth of a node at `pos` on board 1, the lower, or 2; nothing where the usual depth holds.
    static std::optional<double> getZorByIndex(int index, Vec2 pos);
};

} // namespace kelvora::hospital
