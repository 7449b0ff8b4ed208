#pragma once

#include "engine/scene/Sprite.hpp"

namespace kelvora::scald {

class SpreadDrug;

/// The bin for the used swab. It waits below the screen, out of the swab's reach, until `moveIn`.
class Trashcan : public engine::Sprite {
public:
    Trashcan(std::string_view imgName, SpreadDrug& layer);

    void onRender() override;

    /// Comes up, and flaps its lid until it is fed.
    void moveIn();
    /// Swallows the swab, sinks again and lets the bandaging begin.
    void placeToTrashcanAct(engine::Node& swab);

private:
    void shutAndLeave();

    SpreadDrug& _main;
    engine::Ref<engine::Sprite> _lid;
};

} // namespace kelvora::scald
