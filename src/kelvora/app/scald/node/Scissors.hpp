#pragma once

#include "kelvora/com/play/DraggedTool.hpp"

namespace kelvora::scald {

class SpreadDrug;

/// The scissors, which snip by themselves once their tip is brought to the cut line. They live on the layer, outside
/// the stage's zoom, and ride with the roll only for the snip.
class Scissors : public DraggedTool {
public:
    static constexpr double kFrontZ = 9999;

    Scissors(SpreadDrug& main, engine::Node& layer);

    void onRender() override;

    void enter(engine::Vec2 pos, double rotation);
    /// Snips across the roll's axis at `x`, calls back, and leaves.
    void croppinAct(double x, engine::Callback cut);
    void quit();

    /// In the world.
    engine::Vec2 tip() const { return _helpNode->worldpoint(); }

protected:
    void onPickUp() override;
    void onDrag() override;

private:
    void turnBlades(double angle);

    SpreadDrug& _main;
    engine::Node& _layer;
    engine::Ref<engine::Sprite> _body1;
    engine::Ref<engine::Sprite> _body2;
    engine::Ref<engine::Sprite> _helpNode;
};

} // namespace kelvora::scald
