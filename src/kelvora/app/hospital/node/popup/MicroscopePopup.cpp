/*
 * Builds the frame and its side piece, then a clipped lens that holds four quarter pictures under
 * a blurred overlay. The overlay's timer brings in the touch area, whose drags go through the same
 * placing method that first set the quarters. Quitting runs two animations side by side: the
 * frame's ends with the popup's closing hook, and the longer one on the mask gives touch back and
 * removes the popup.
 */
#include "kelvora/app/hospital/node/popup/MicroscopePopup.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "engine/scene/ClippingNode.hpp"
#include "host/life/LifeTool.hpp"
#include "host/popup/ScreenIcons.hpp"
#include "kelvora/app/hospital/layer/ButtonLayer.hpp"
#include "kelvora/app/hospital/layer/MainLayer.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/1/static/microscope/popup/";

/// From the middle of the screen to the middle of the frame's right edge.
constexpr Vec2 kFrameOffset{40, 20};
constexpr double kFrameScale = 0.5;
/// From there to the middle of the lens, in the frame's units.
constexpr Vec2 kLensOffset{-24.9, -31.3};
constexpr Size kLensSize{480, 470};
/// The middle of the light behind the specimen, in the lens, and that of the touch area, on the screen.
constexpr Vec2 kAreaCentre{489.6, 330.7};
constexpr Tool::Boundary kReach{110, 1125, -70, 815};

constexpr double kBlurredSeconds = 0.4;
constexpr double kFocusSeconds = 0.5;

constexpr double kBounceSeconds = 0.1;
constexpr double kMaskSeconds = 0.3;

/// Upper left, upper right, lower left, lower right.
constexpr std::array<Vec2, 4> kQuarterAnchors{{{1, 0}, {0, 0}, {1, 1}, {0, 1}}};

struct Specimen {
    /// What closes the seams between its quarters.
    std::array<Vec2, 4> seams;
    Vec2 overlay;
};

// Read with `at(_id - 1)`, so an id outside 1 to 3 throws.
constexpr std::array<Specimen, MicroscopePopup::kSpecimens> kSpecimenTable{{
    {{{{0, 0}, {0, 0}, {0.5, 0.5}, {0, 0}}}, {631.7, 369.3}},
    {{{{0, 0}, {-0.5, 0}, {0, 0}, {-0.5, 0}}}, {623.0, 363.3}},
    {{{{0, 0}, {0, 0}, {0, 1}, {0, 1}}}, {634.1, 370.5}},
}};

} // namespace

MicroscopePopup::MicroscopePopup(int id) : BasePopup(kFolder + "frame.png"), _id(id) {}

std::string MicroscopePopup::pictureOfPart(int part) const {
    return D::numbered(kFolder + std::to_string(_id) + "/", part);
}

void MicroscopePopup::loadDisplay() {
    _frame = D::img(_frameName).to(*this, kFrameDepth).anchor(1, 0.5).p(V.centre() + kFrameOffset).scale(kFrameScale);
    _side = D::img(kFolder + std::to_string(_id) + "_1.png").to(*_frame, 1);
    // The side piece starts one unit inside the frame's right edge, so the two pictures overlap
    // and leave no gap.
    _side->anchor(0, 0.5).p(_frame->cw() - 1, _frame->ch() / 2);
    loadLens();
}

void MicroscopePopup::loadLens() {
    const Vec2 middle = Vec2{_frame->cw(), _frame->ch() / 2} + kLensOffset;
    auto& lens = make<ClippingNode>(Tool::loadMask(kLensSize), ClipRule{.alphaThreshold = 0}).to(*_frame, -3);
    lens.stencil()->p(middle);
    Tool::loadMask(V.size(), COLOR3_WHITE).to(lens, -1).p(kAreaCentre);

    for (int quarter = 1; quarter <= 4; ++quarter) {
        // Each quarter is anchored at its inner corner, so setting all four to one point makes
        // them meet there. Earlier quarters lie higher, from depth 9 down to 6.
        _cell.at(quarter - 1) =
            D::img(pictureOfPart(quarter)).to(lens, 10 - quarter).anchor(kQuarterAnchors.at(quarter - 1));
    }
    placeSpecimen(middle);

    Sprite& overlay = D::img(pictureOfPart(5)).to(lens, 13).p(kSpecimenTable.at(_id - 1).overlay);
    // Dragging starts after 0.4 seconds, while the overlay still has its 0.5 second fade ahead.
    overlay.line({A::delay(kBlurredSeconds), A::fn([this] { loadTouchArea(); }), A::fadeOut(kFocusSeconds)});
}

void MicroscopePopup::quit(bool noIcon) {
    // A second call, even during the closing animation, ends here.
    if (std::exchange(_isQuit, true)) return;
    startQuit();
    _isTouch = true;
    stopAllActions();

    MainLayer& main = mainLayer();
    ButtonLayer& buttons = main.getButtonLayer();
    if (!noIcon) LifeTool::rootNode()._fixedNode->enterAllIcons();
    if (_button) {
        _button->hide();
        _button.remove();
        main._popup.reset();
    }
    buttons.show();
    playPopupSnd(true);

    _frame->stopAllActions();
    _frame->line({A::scaleBy(kBounceSeconds, 1.2), A::scaleBy(kBounceSeconds, 0.7), A::fn([this] { afterQuit(); }),
                  A::remove()});
    // Has to come after `show` above, which would otherwise undo it.
    if (_gamePopup && _gamePopup->_type == 1) buttons.hide();

    _mask->stopAllActions();
    // At 0.3 seconds this outlasts the frame's 0.2, so the popup is still there when the frame
    // calls `afterQuit`.
    _mask->line({A::fadeTo(kMaskSeconds, _maskOpa), A::fn([this, noIcon] {
                     MainLayer& main = mainLayer();
                     main.getButtonLayer()._backBtn->_isTouch = false;
                     if (!noIcon && !_fromGamePop) main._noTouch = false;
                     main.openGuide();
                     remove();
                 })});
}

void MicroscopePopup::loadTouchArea() {
    const auto began = [this](const Touch&) {
        if (_isQuit) return SIGN_TOUCH_BEGAN_REFUSED;
        soundEffect::playEffect("sfx26119025");
        return SIGN_TOUCH_BEGAN_SWALLOWS;
    };
    const auto moved = [this](const Touch& touch) {
        // The first quarter's place can stand for the meeting point because its seam is zero in
        // every specimen. With a seam of 0.5 there, each move would add another 0.5 and the
        // specimen would creep.
        if (!_isQuit) placeSpecimen(_cell[0]->point() + touch.delta());
        return SIGN_TOUCH_MOVED_GO_ON;
    };
    Node& area = Tool::loadHelpRect(*this, kAreaCentre + Vec2{X_OFFSET, 0}, kLensSize, kFrameDepth + 1).opacity(0);
    area.bindTouch({.fnBegan = began, .fnMoved = moved});
}

void MicroscopePopup::placeSpecimen(Vec2 point) {
    // The limit applies to the meeting point before the seams are added, so the quarters keep
    // their distances at the edge.
    Tool::limitNodePos(point, kReach);
    for (std::size_t quarter = 0; quarter < _cell.size(); ++quarter) {
        _cell[quarter]->p(point + kSpecimenTable.at(_id - 1).seams[quarter]);
    }
}

} // namespace kelvora::hospital
