#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for a partition of the backdrop: what is released over it lands beside it. Its `tag` is "left" or "right";
/// any other lets a thing stay on its own side.
class S_putNode : public StaticNode {
public:
    static constexpr const char* TAG = "S_putNode";

    explicit S_putNode(const Params& params);

    void onRender() override;

    Answer staticJudgeNode(Movable& node) override;

    /// To the left, to the right, and on the side where the node is.
    void placeNodeSide1(Movable& node) const { placeBeside(node, -1); }
    void placeNodeSide2(Movable& node) const { placeBeside(node, 1); }
    void placeNodeSide3(Movable& node) const;

private:
    void placeBeside(Movable& node, double direction) const;

    std::string _side;
    /// Its layout's `size`: `_size` holds the scale of every node.
    Size _sizeRecord;
};

} // namespace kelvora::hospital
