#pragma once

#include "kelvora/app/dentist/node/ToothCavity.hpp"

namespace kelvora::dentist {

/// The magnifying glass that opens over the mouth and shows the two bad teeth in its lens.
class GlassWindow : public Chained<GlassWindow, Sprite> {
public:
    explicit GlassWindow(MainLayer& layer);

    void onRender() override;
    BeganSign onTouchBegan(const Touch&) override { return SIGN_TOUCH_BEGAN_SWALLOWS; }

    /// A direct entry is there at once, takes no touches and does not call back.
    void enter(Callback callback, bool direct = false);
    /// Closes, calls back and removes itself.
    void quit(Callback callback = {});

    ToothCavity& toothCavity() const { return *_toothCavity; }

private:
    const Ref<MainLayer> _layer;
    Ref<ToothCavity> _toothCavity;
};

} // namespace kelvora::dentist
