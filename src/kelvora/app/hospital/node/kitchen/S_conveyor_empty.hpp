#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A place on the conveyor. Once a round, out of sight, it clears away what it holds and gets a new dish.
///
/// A dish enters the saved world only when the child touches it or its food, so an idle belt writes nothing.
class S_conveyor_empty : public StaticNode {
public:
    static constexpr const char* TAG = "S_conveyor_empty";

    explicit S_conveyor_empty(const Params& params);

    void loadOther() override;
    void updateNodeData() override { createFood(); }
    Answer staticJudgeNode(Movable& node) override;

    /// The belt calls one of the two on every frame: the carrier is in the exit chute, or it is not.
    void onQuitEvent();
    void onEnterEvent() { setIsActiveNode(true); }
    void setIsActiveNode(bool active) { _isActiveNode = active; }

    /// The marker on the slat that it follows.
    Ref<Node> _helpNode;

private:
    /// Makes a dish, unless the carrier holds anything.
    void createFood();
    static void createFoods(LifeNode& dish);

    bool _isActiveNode = true;
};

} // namespace kelvora::hospital
