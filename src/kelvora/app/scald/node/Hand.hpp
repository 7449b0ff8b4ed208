#pragma once

#include "engine/scene/Canvas.hpp"
#include "engine/scene/Sprite.hpp"
#include "kelvora/com/play/CheckPoints.hpp"

namespace kelvora::scald {

class Strip;

/// The patient's hand, seen large. It waits below the screen until `moveIn`.
class Hand : public engine::Sprite {
public:
    static constexpr const char* TAG = "Hand";

    struct Params {
        /// "white", "yellow" or "black", as `getRoleSkin` gives it.
        std::string skin;
        /// The look of the cooling stage: red, steaming, and ready to be soaked.
        bool isRedness = false;
        bool isShadow = false;
        /// Called once, when the ointment is on every finger.
        engine::Callback spreadFinsh{};
    };

    explicit Hand(Params params);

    void onRender() override;

    void moveIn(engine::Callback risen);

    // Cooling

    /// `percent` of the cooling is done, from 0 to 1.
    void setScarOpacity(double percent);
    void onSoak(engine::Callback soaked);

    // Ointment. It lies on the fingers from the start, under a canvas of the bare hand that is rubbed away.

    void loadDrug();
    /// One rub, at a point of the hand's own space.
    void eraseEvent(engine::Vec2 pos);
    /// The places that are still to be rubbed.
    const std::vector<engine::Vec2>& checkPoints() const { return _setEraseList.open(); }

    // Bandages

    void loadBandage();
    /// The first strip that is left, or null.
    Strip* getBandage() const;
    /// Drops that strip, and gives the next one.
    Strip* getNextBandage();

private:
    void playEraseSound();
    void eraseAt(engine::Vec2 pos);

    const Params _params;
    engine::Ref<engine::Sprite> _scar;
    engine::Ref<engine::Sprite> _redness;
    engine::Ref<engine::Sprite> _soakMask;
    engine::Ref<engine::Node> _hotGas;
    engine::Action _handShake;

    engine::Ref<engine::Canvas> _render;
    CheckPoints _setEraseList;
    /// Runs for a moment after each rub sound, and keeps the next one waiting.
    engine::Action _eraseSoundEffect;
    int _eraseSoundEffectIndex = 2;
    bool _isFinish = false;

    std::vector<engine::Ref<Strip>> _bandages;
};

} // namespace kelvora::scald
