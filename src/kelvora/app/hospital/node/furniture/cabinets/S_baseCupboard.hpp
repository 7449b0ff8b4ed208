#pragma once

#include "host/life/Drop.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A tall cabinet with two lower cupboards, numbered 1 and 2 from the left, behind doors of class `S_cabinet3door`.
/// What it has above them is up to the subclass.
class S_baseCupboard : public StaticNode {
public:
    using StaticNode::StaticNode;

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override { return staticJudgeNode(node, std::nullopt); }
    /// With a number, only that cupboard is tried.
    Answer staticJudgeNode(Movable& node, std::optional<int> cupboard);

    /// The cupboard that the dropped box reaches into; of two, the nearer.
    static std::optional<int> cycleDetect(const Drop& drop, std::optional<int> cupboard);
    /// The scale to which a large node shrinks when its bottom is at this height.
    static std::optional<double> getPutSize(const Movable& node, double y);

protected:
    /// Offers an item to the upper part.
    virtual Answer judgeShelves(Drop drop, Movable& node) = 0;

    static constexpr double kSettleHeight = 5;

private:
    static Answer detectPutPos(int cupboard, Drop drop, Movable& node);
};

} // namespace kelvora::hospital
