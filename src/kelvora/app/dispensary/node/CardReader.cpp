/*
 * Shows the card reader with its lamps and its light. luminous switches both on when the card is
 * in, lightPutout switches them off when it is pulled, and guideLine blinks a line while the card
 * is dragged.
 */
#include "kelvora/app/dispensary/node/CardReader.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "kelvora/com/tools/Effects.hpp"

namespace kelvora::dispensary {

namespace {

constexpr const char* kLampsOff = "dispensary/card/props/lightprogress1.png";
constexpr const char* kLampsOn = "dispensary/card/props/lightprogress2.png";
constexpr double kFrontZ = 99;
constexpr double kLightSeconds = 0.3;

} // namespace

CardReader::CardReader(MainLayer& layer) : Sprite("dispensary/card/props/cardreader.png"), _mainLayer(layer) {
    D::img("dispensary/card/props/cardreader2.png").to(*this, kFrontZ).p(centre());
    _lightProgress = D::img(kLampsOff).to(*this, kFrontZ).p(95, 112);
    _light = D::img("dispensary/card/props/light.png").to(*this, kFrontZ).p(82, 161).opacity(0);
}

// In stage 3 the layer calls this as it loads the reader, so the lamps are on from the start.
void CardReader::luminous() {
    _lightProgress->display(kLampsOn);
    DispensaryTools::newParticle("dukaji", _light->centre()).to(*_light);
    if (_mainLayer._isBag) _light->opacity(255);
    _light->one(A::fadeIn(kLightSeconds));
}

void CardReader::lightPutout() {
    _lightProgress->display(kLampsOff);
    // Hidden only when the fade is over, or the light would vanish at once.
    _light->line({A::fadeOut(kLightSeconds), A::hide()});
}

void CardReader::guideLine() {
    // A second call while the line is there adds no other.
    if (_line) return;
    _line = D::img("dispensary/card/props/line.png").to(*this, kFrontZ).p(85, 150);
    _line->cycle({A::fadeIn(1), A::fadeOut(1)});
}

} // namespace kelvora::dispensary
