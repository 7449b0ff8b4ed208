#pragma once

#include "kelvora/app/dispensary/layer/MainLayer.hpp"

namespace kelvora::dispensary {

class CardReader : public Sprite {
public:
    static constexpr const char* TAG = "CardReader";
    /// A child at this z stands in the slot.
    static constexpr double kCardZ = 5;

    explicit CardReader(MainLayer& layer);

    void luminous();
    void lightPutout();

    /// The blinking outline that shows where the card belongs.
    void guideLine();
    void stopGuideLine() { _line.remove(); }

private:
    MainLayer& _mainLayer;
    Ref<Sprite> _lightProgress;
    Ref<Sprite> _light;
    Ref<Sprite> _line;
};

} // namespace kelvora::dispensary
