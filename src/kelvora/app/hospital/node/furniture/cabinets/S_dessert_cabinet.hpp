#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class S_dessert_door;

/// The canteen's cooler: two shelves behind a glass door, which is its child.
class S_dessert_cabinet : public StaticNode {
public:
    static constexpr const char* TAG = "S_dessert_cabinet";

    explicit S_dessert_cabinet(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    /// It reaches over the place of the open door.
    Rect getInteractiveBox() const override;
    void nodeTouchBegan(DynamicNode& item) override;

    void loadDessertParticle();
    static void childNotDetect(Node& node);
    static void childCanDetect(Node& node);

    Ref<S_dessert_door> _door;
    Ref<Node> _particle;
};

} // namespace kelvora::hospital
