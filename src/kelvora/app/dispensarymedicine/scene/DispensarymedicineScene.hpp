#pragma once

#include "kelvora/com/SecondScene.hpp"

#include <array>
#include <span>
#include <string_view>

namespace kelvora::dispensarymedicine {

/// The store room between the counter's two stages, where the listed medicines are fetched from the shelf.
class DispensarymedicineScene : public SecondScene {
public:
    explicit DispensarymedicineScene(const SecondSceneParams& params);

    void onRender() override;
    void onExitTransitionStart() override;
    void onBackKey() override { onKeypadBackHandler(); }

    /// The shelf needs the whole screen.
    static constexpr bool isIgnoreAdForDrag() { return true; }

    /// The scene's own hooks at its start and its end: this one has nothing to do then.
    void beginPage() {}
    void endPage() {}
    /// Its layers, in the order in which they are built, and what it loads ahead of them: nothing, since the shelf's
    /// pictures come as it renders.
    static std::array<std::string_view, 2> getLayerNames() { return {"main", "button"}; }
    static std::span<const std::string_view> getResourceNames() { return {}; }
    /// The device's back key does what the back control does.
    void onKeypadBackHandler();

    /// The ids that are not in the basket yet.
    MedicineList _medicineList;
};

} // namespace kelvora::dispensarymedicine
