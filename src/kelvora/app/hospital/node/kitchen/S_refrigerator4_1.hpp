#pragma once

#include "engine/particles/ParticleSystem.hpp"
#include "host/life/Drop.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The inside of the fridge: three shelves, on which small items stand a little smaller. It refuses no drop.
class S_refrigerator4_1 : public StaticNode {
public:
    static constexpr const char* TAG = "S_refrigerator4_1";

    explicit S_refrigerator4_1(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    Rect getInteractiveBox() const override;

    /// The mist, frost and sound of an opening.
    void loadColdParticle();
    /// Lets the node fall in front of the fridge, or in front of the place where its open door stands.
    Answer sendToFloor(Movable& node);

    /// The mist, from the first opening on.
    Ref<ParticleSystem> _particle;

private:
    /// Puts the item on the shelf under the drop point, if it fits there.
    bool judgeDynamicNode(Movable& node, Drop drop);

    Ref<StaticNode> _column;
};

} // namespace kelvora::hospital
