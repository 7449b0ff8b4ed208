/*
 * Shows one of three tooth pictures or the dark one, 4, and chooses the next by whether the
 * dentist's chair is occupied. Every change goes through showPicture(), which keeps _openTag in
 * step with what is displayed.
 */
#include "kelvora/app/hospital/node/medical/S_toothScreen.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/entrances/S_chair.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/2/static/tooth_screen/";
constexpr int kTeeth = 3;
constexpr int kDark = 4;
constexpr int kTapsToDark = 4;
constexpr Vec2 kCaseOffset{3, 0};

} // namespace

S_toothScreen::S_toothScreen(const Params& params)
    : StaticNode(params), _openTag(std::clamp(params.integer("openTag", 1), 1, kDark)) {
    _categoryName = "s_toothScreen";
    _ignoreDetect = true;
}

void S_toothScreen::loadOther() {
    showPicture(_openTag);
    addPart(*this, kFolder + "1.png", centre() + kCaseOffset, -9);
    addPart(*this, kFolder + "2.png", centre() + kCaseOffset, 99);
    mainLayer()._toothScreen = *this;
}

bool S_toothScreen::onTouchBegan2(const Touch&) {
    soundEffect::playEffect("sfx26110047");
    if (const auto& chair = mainLayer()._toothChair; chair && chair->_isRole) {
        // With a patient, picture 1 turns dark and every other picture, the dark one included,
        // goes to 1.
        showPicture(_openTag == 1 ? kDark : 1);
    } else {
        _clickCount = (_clickCount + 1) % kTapsToDark;
        // Without one, the teeth run 1, 3, 2, 1, and each fourth counted tap is dark instead. From
        // 1 the taps give 3, 2, 1, 4, and then 3 again, since (4 + 1) % 3 + 1 = 3.
        showPicture(_clickCount == 0 ? kDark : (_openTag + 1) % kTeeth + 1);
    }
    return true;
}

void S_toothScreen::showTooth() {
    showPicture(RD::number(1, kTeeth));
}

void S_toothScreen::showPicture(int picture) {
    _openTag = picture;
    display(kFolder + "screen" + std::to_string(picture) + ".png");
}

} // namespace kelvora::hospital
