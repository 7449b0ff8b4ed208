#pragma once

#include "engine/scene/Node.hpp"

namespace kelvora::scald::popup {

class Ointment;
class Swab;

/// The tray on which the tube is opened and squeezed out on a swab.
class TakeDrugPopup : public engine::Node {
public:
    /// `mask` covers the screen, and dims it while the tray is shown.
    TakeDrugPopup(engine::Node& mask, engine::Callback quitCallback);

    void onRender() override;

    void enter();
    /// The cap is off.
    void swabEnter();
    /// The ointment is about to drop.
    void takeDrug(double delay);
    void quit();

    /// What the tube, its loose cap and the swab lie on.
    engine::Node& tray() const { return *_tray; }

private:
    engine::Ref<engine::Node> _mask;
    engine::Callback _quitCallback;
    engine::Ref<engine::Node> _tray;
    engine::Ref<Ointment> _ointment;
    engine::Ref<Swab> _swab;
};

} // namespace kelvora::scald::popup
