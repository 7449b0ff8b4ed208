/*
 * Runs the eye measurement, one eye after the other. gameStart() brings in the focus ring and the
 * joystick's hint; steering passes through here to Focus, which answers with successEvent() when
 * it locks on and nextStep() when its tick is done. nextStep() fills in that eye's readings, then
 * either slides the other eye into view and calls gameStart() again, or marks all readings red and
 * loads the next stage.
 */
#include "kelvora/app/vision/node/Optometry.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/U.hpp"
#include "duredirodoz/V.hpp"
#include "engine/scene/ClippingNode.hpp"
#include "kelvora/app/vision/node/Focus.hpp"
#include "kelvora/app/vision/node/Rocker.hpp"

namespace kelvora::vision {
namespace {

/// One eye's column on the refractometer's screen.
struct Column {
    int topLabel;
    const char* readings;
    double middleX;
    /// 1 when the middle of the screen lies to its right, else -1.
    double inwards;

    // Labels stand on the outer side and readings slightly inwards: 60 and 113 for the column at
    // 107, 572 and 519 for the one at 525.
    double labelX() const { return middleX - inwards * 47; }
    double readingX() const { return middleX + inwards * 6; }
};

// Indexed by eye number less one, so eye 1 has the left column of the screen.
constexpr Column kColumns[] = {{2, "r/", 107, 1}, {1, "l/", 525, -1}};
constexpr double kTopLabelY = 456;
constexpr double kHeaderY = 409;
// Row 0 takes label 3 and reading picture 1, row 2 label 5 and picture 3.
constexpr double kReadingY[] = {364, 320, 276};
constexpr int kHeaderLabel = 6;
constexpr int kFirstReadingLabel = 3;
constexpr double kScreenZ = 20;
constexpr double kEyeSlide = 500;
const std::string kNumbers = "vision/optometry/number/";
const std::string kFace = "vision/optometry/computer/face/";

} // namespace

void Optometry::onRender() {
    U::loadBg("vision/optometry/bg/1.png").to(*this);
    _computer = D::img("vision/optometry/computer/1.png").to(*this).p(476.6 + X_OFFSET, 208.3 + Y_OFFSET);
    _numR = loadColumn(1);
    _numL = loadColumn(2);
    loadFace();
    _rocker = make<Rocker>(*this).to(*this, 51);
    _rocker->anchor(0.5, 0).p(Rocker::kX + X_OFFSET, -37);
    _focus = make<Focus>(*this).to(*this, 35);
    _focus->p(360 + X_OFFSET, 301.9).opacity(0).scale(0);
}

Sprite& Optometry::loadColumn(int eye) {
    const Column& column = kColumns[eye - 1];
    const auto label = [this](int number, Vec2 at) {
        D::img(D::numbered(kNumbers, number)).to(*_computer, kScreenZ).p(at);
    };
    label(column.topLabel, {column.middleX, kTopLabelY});
    label(kHeaderLabel, {column.labelX(), kHeaderY});
    for (int row = 0; row < std::ssize(kReadingY); ++row)
        label(kFirstReadingLabel + row, {column.labelX(), kReadingY[row]});
    // Returned because showReadings() later swaps the picture of this very sprite.
    return D::img(kNumbers + "num0.png").to(*_computer, kScreenZ).p(column.readingX(), kHeaderY);
}

void Optometry::loadFace() {
    // The clip hides what lies outside the screen's shape, so an eye can slide out of view.
    _mclip = make<ClippingNode>(D::img("vision/optometry/computer/2.png")).to(*_computer, -1).p(317, 352);
    Sprite& face = D::img(kFace + "1.png").to(*_mclip).color(getRoleSkinColor());
    const auto eyeAt = [&face](double x) -> Sprite& { return D::img(kFace + "2.png").to(face).p(x, 161); };
    _eyes = {eyeAt(300), eyeAt(819).flipX(true)};
}

void Optometry::gameStart() {
    _focus->focusEnter();
    _rocker->rockerGuide();
}

void Optometry::moveFocus(Vec2 offset) {
    _focus->moveFocus(offset);
}

void Optometry::stopMoveFocus() {
    _focus->stopMoveEvnet();
}

void Optometry::successEvent() {
    _rocker->stopRockerGuide();
}

void Optometry::nextStep() {
    // Counts from 1. After eye 1 the step is 2, not above the two columns, so the other eye
    // follows; after eye 2 it is 3 and the stage ends.
    showReadings(_step++);
    if (_step > std::ssize(kColumns)) {
        numChangeRed();
        plan([this] { _main.loadNextStage(); }, 0.5);
    } else {
        plan([this] { moveToOtherEye(); }, 0.5);
    }
}

void Optometry::showReadings(int eye) {
    const Column& column = kColumns[eye - 1];
    // Keeps the eye with each image, as numChangeRed() needs it to find the column's inward side.
    _nums.push_back({(eye == 1 ? _numR : _numL)->display(kNumbers + "num1.png"), eye});
    for (int row = 0; row < std::ssize(kReadingY); ++row) {
        const std::string path = D::numbered(kNumbers + column.readings, row + 1);
        _nums.push_back({D::img(path).to(*_computer, kScreenZ).p(column.readingX(), kReadingY[row]), eye});
    }
}

void Optometry::moveToOtherEye() {
    soundEffect::playEffect("sfx29803024");
    // The eyes stand at 300 and 819, so the slide takes the first to -200 and the second to 319,
    // near where the first one was.
    const Step slide = A::moveBy(1, {-kEyeSlide, 0});
    _eyes[0]->one(slide);
    // The new round hangs on one eye's slide alone, so that it starts once.
    _eyes[1]->line({slide, A::fn([this] { gameStart(); })});
}

void Optometry::numChangeRed() {
    for (const auto& [image, eye] : _nums) {
        // Moves each reading away from its label as it grows: from 113 to 123 on the left, from
        // 519 to 509 on the right.
        image->scale(1.5).px(image->px() + 10 * kColumns[eye - 1].inwards).color({255, 0, 0});
        image->cycle({A::scaleTo(0.4, 1.6), A::scaleTo(0.4, 1.5)});
    }
}

} // namespace kelvora::vision
