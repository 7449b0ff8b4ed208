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

    /// The cupboard that the dropped box reaches into; of two, the one that `detectIndex` chooses.
    static std::optional<int> cycleDetect(const Drop& drop, std::optional<int> cupboard);
    /// Of two cupboards that a dropped box reaches into, by the distances from its drop point to their middles: the
    /// nearer, and the first when they are as near.
    static int detectIndex(double toFirst, double toSecond);
    /// The scale to which a large node shrinks when its bottom is at this height.
    static std::optional<double> getPutSize(const Movable& node, double y);

protected:
    /// Offers an item to the upper part.
    virtual Answer judgeShelves(Drop drop, Movable& node) = 0;

    static constexpr double kSettleHeight = 5;
    /// The lower cupboards, left, bottom, width and height.
    static constexpr std::array<Rect, 2> _rectTbl3{{{60.8, 33, 110, 100}, {185.7, 32.9, 110, 100}}};

private:
    static Answer detectPutPos(int cupboard, Drop drop, Movable& node);
};

} // namespace kelvora::hospital
