#pragma once

#include "kelvora/app/atm/node/Atm.hpp"
#include "kelvora/com/play/DraggedTool.hpp"

namespace kelvora::atm {

/// The bank card. It stays a child of the hand until the slot takes it, and is locked for good from then on.
class Card : public DraggedTool {
public:
    /// Its place on the hand.
    static constexpr Vec2 kHome{120, 230};

    explicit Card(Atm& main);

    /// The point that must reach the slot, in the world.
    Vec2 insertionPoint() const { return _helpNode->worldpoint(); }

protected:
    void onPickUp() override;
    void onDrag() override;
    void onRelease() override { backHand(); }

private:
    void backHand();

    Atm& _main;
    Ref<Sprite> _helpNode;
    Action _backAct;
};

} // namespace kelvora::atm
