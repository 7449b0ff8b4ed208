#pragma once

#include "duredirodoz/Sound.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class S_oven_door;

/// A small oven, with room for a dish inside and another on top. Its door does the cooking; the body shows it.
class S_oven : public StaticNode {
public:
    static constexpr const char* TAG = "S_oven";

    explicit S_oven(const Params& params);

    void loadOther() override;
    void initData() override { shutIn(); }
    bool onTouchBegan2(const Touch& touch) override;
    Answer staticJudgeNode(Movable& node) override;
    Rect getInteractiveBox() const override;

    /// It hums and glows while its timer runs down.
    void doWork();
    void stopWork();

    /// The items that stand inside, and not on top.
    std::vector<DynamicNode*> contents() const;

    Ref<S_oven_door> _door;

private:
    bool isOpen() const;
    /// Nothing lands on the contents while the door is shut.
    void shutIn();

    Ref<Node> _knob;
    Ref<Node> _coils;
    OwnedSound _hum;
};

} // namespace kelvora::hospital
