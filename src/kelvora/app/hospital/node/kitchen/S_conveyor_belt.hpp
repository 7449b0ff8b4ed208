#pragma once

#include "host/items/DynamicNode.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class S_conveyor_empty;

/// The canteen's conveyor: a chain of slats that runs from one chute along the counter into the other. Every second
/// slat takes a carrier with a dish along.
class S_conveyor_belt : public StaticNode {
public:
    static constexpr const char* TAG = "S_conveyor_belt";
    /// The keys of the control box.
    enum Control { Left = 1, Stop = 2, Right = 3 };

    explicit S_conveyor_belt(const Params& params);

    void loadOther() override;
    void onEnterTransitionFinish() override { onStart(); }
    Answer staticJudgeNode(Movable& node) override;
    Rect getInteractiveBox() const override;

    void controlEvent(int index);
    /// Lists a new dish and its food, and forgets those that are gone.
    void serve(DynamicNode& dish);

    /// The food and the dishes that it has served, until they are cleared away or thrown into the canteen's bin.
    std::vector<Ref<DynamicNode>> _foods;
    std::vector<Ref<DynamicNode>> _plates;

private:
    struct Slat {
        Ref<Sprite> picture;
        Action _lineMoveAct;
    };

    void loadChutes();
    void loadLines();
    void onStart();
    void lineMoveActEvent();
    /// Sends every inner slat on to its next joint.
    void moveLines();
    /// The slat that has run out goes to the other end.
    void wrapLines();
    void emptyUpdate();
    Vec2 carrierPoint(const Node& marker) const;

    /// 1 towards the right, -1 towards the left.
    int _dir = 1;
    /// In the order of the joints that they belong to now.
    std::vector<Slat> _lines;
    std::vector<Ref<S_conveyor_empty>> _empties;
    Action _lineMoveSch;
    Action _emptyUpdateSch;
};

} // namespace kelvora::hospital
