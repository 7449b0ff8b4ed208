#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class S_packing_area;

/// The dispensary's pick-up desk. A small item laid behind its glass is wrapped as a gift, and the medicines of the
/// dispensary's mini-game arrive on it in a bag.
class S_desk1_3 : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk1_3";

    explicit S_desk1_3(const Params& params);

    void onRender() override;
    void loadOther() override;
    /// Nothing: the desk keeps what the floor puts on it as it is.
    void initData() override {}
    Answer staticJudgeNode(Movable& node) override;
    void placeFixPos(Movable& node) override;
    void nodeTouchBegan(DynamicNode& item) override;

    /// Stands a saved bag with these medicines, by their ids, on the desk, beside any bag that is there already.
    void creatPackingBag(const std::vector<int>& list);
    /// Has the item wrapped in a moment, unless it is picked up first.
    void packing(DynamicNode& item);

    Ref<S_packing_area> _packingArea;
};

} // namespace kelvora::hospital
