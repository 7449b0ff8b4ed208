#pragma once

#include "kelvora/com/SecondScene.hpp"

namespace kelvora::dispensarymedicine {

/// The store room between the counter's two stages, where the listed medicines are fetched from the shelf.
class DispensarymedicineScene : public SecondScene {
public:
    explicit DispensarymedicineScene(const SecondSceneParams& params);

    void onRender() override;
    void onExitTransitionStart() override;

    /// The shelf needs the whole screen.
    static constexpr bool isIgnoreAdForDrag() { return true; }

    /// The ids that are not in the basket yet.
    MedicineList _medicineList;
};

} // namespace kelvora::dispensarymedicine
