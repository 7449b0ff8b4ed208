#pragma once

#include "kelvora/app/dispensarymedicine/layer/MainLayer.hpp"
#include "kelvora/app/dispensarymedicine/node/ListBoard.hpp"

namespace kelvora::dispensarymedicine {

/// The list beside the shelf, which ticks off what has gone into the basket.
class UiBar : public ListBoard {
public:
    explicit UiBar(MainLayer& layer) : ListBoard(layer._medicineList), _mainLayer(layer) {}

    /// Slides in, unlocks the shelf and blinks, then calls `fn`.
    void enter(std::optional<double> time = {}, Callback fn = {});
    void exit();
    void itemWrongAct();

    /// A trail of stars hops from the screen point to the medicine's icon, and ticks it.
    void moveParticle(int id, Vec2 point);
    void loadTick(Node& icon);
    void itemChangeColor(int id);

private:
    MainLayer& _mainLayer;
};

} // namespace kelvora::dispensarymedicine
