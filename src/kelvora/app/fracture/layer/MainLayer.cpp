/*
 * Sets up the patient, the scanner and the treatment close-up, and starts the scanner or the
 * close-up according to the current stage. The broken arm is settled before the forearm and the
 * scanner are made, since both are built from it. The scanner and the close-up are given this
 * layer, whose accessors work once `onRender` has made the parts.
 */
#include "kelvora/app/fracture/layer/MainLayer.hpp"

#include "duredirodoz/ND.hpp"
#include "duredirodoz/RD.hpp"
#include "duredirodoz/U.hpp"
#include "duredirodoz/V.hpp"
#include "host/roles/Role.hpp"
#include "kelvora/app/fracture/node/Forearm.hpp"
#include "kelvora/app/fracture/node/Hints.hpp"
#include "kelvora/app/fracture/node/Popup.hpp"
#include "kelvora/app/fracture/node/Scanner.hpp"

namespace kelvora::fracture {
namespace {

constexpr double kRoleZ = 9;
constexpr double kScannerZ = 500;
constexpr double kPopupZ = 600;
constexpr double kHintsZ = 700;

constexpr double kRoleScale = 2.5;
constexpr Vec2 kAdultPos{500, -100};
constexpr Vec2 kChildPos{500, 10};
constexpr Vec2 kScannerPos{-200, 100};
constexpr Vec2 kScannerEnterPos{182, 180};
constexpr Vec2 kPopupPos{200, 100};

constexpr double kSadDelay = 0.2;
constexpr const char* kArmKey = "badBondDir";

/// On the rug, above the bottom of the screen's core.
constexpr double kFeetY = 14;
constexpr double kHeadroom = 6;

/// Moves and shrinks what the patient stands in until all of them is seen, from the shoes to the tips of the ears.
void showWhole(Node& stand, const Node& patient) {
    const Vec2 feet{patient.px(), kFeetY + Y_OFFSET};
    // The patient's own scale counts in this height, so it has to be set before this is called.
    const double height = ND::getBoundingBox({.node = patient, .isCascade = true}).top() - patient.py();
    // Capped at 1, so a small patient is not enlarged.
    const double fit = std::min((V.h - kHeadroom - feet.y) / height, 1.0);
    // The stand is shifted so that the patient's point lands on `feet`. With a patient at (500,
    // -100), feet at (500, 14) and a fit of 0.8, the stand goes to (100, 94), and 0.8 * -100 + 94
    // is 14.
    stand.scale(fit).p(feet - patient.point() * fit);
}

} // namespace

void MainLayer::onRender() {
    BaseSecondLayer::onRender();
    _hints = make<Hints>().to(*this, kHintsZ);
    loadBg();
    loadRole();
    loadScanner();
    loadPopup();
}

void MainLayer::onEnterTransitionFinish() {
    BaseSecondLayer::onEnterTransitionFinish();
    plan([this] { _role->playEmojiAction("sad"); }, kSadDelay);
}

void MainLayer::randomRoleBadDir() {
    Params& params = getRoleInfo().params;
    // Drawn once and kept in the patient's record, so a later visit with that record finds the
    // same arm broken.
    if (!params.has(kArmKey)) params.set(kArmKey, RD::number(1, 2));
    _badBondDir = params.integer(kArmKey);
}

void MainLayer::loadBg() {
    U::loadBg("fracture/bg.png").to(*this);
}

void MainLayer::loadRole() {
    // Has to come first, because `badSide` below reads the side chosen here.
    randomRoleBadDir();
    const Vec2 pos = getRoleInfo().node == "R_adult" ? kAdultPos : kChildPos;
    Node& stand = make<Node>().to(*this, kRoleZ);
    _role = createRole(stand, pos + Vec2{X_OFFSET, 0});
    _role->scale(kRoleScale);
    showWhole(stand, *_role);
    _forearm = make<Forearm>(_role->figure(), badSide()).to(_role->figure().arm(badSide()));
}

void MainLayer::loadScanner() {
    _scanner = make<Scanner>(*this, _badBondDir, kScannerEnterPos + Vec2{X_OFFSET, 0}).to(*this, kScannerZ);
    _scanner->p(kScannerPos);
}

void MainLayer::loadPopup() {
    _popup = make<Popup>(*this, Popup::RecureType::Splint).to(*this, kPopupZ);
    _popup->p(kPopupPos);
}

void MainLayer::startGame() {
    // Any other stage index starts nothing.
    if (_stageIndex == Scanning) _scanner->enter();
    if (_stageIndex == Treating) _popup->nextStep();
}

void MainLayer::diseaseRecure() {
    _role->playEmojiAction("proud");
    finishIncentive();
}

Role& MainLayer::role() const {
    return *_role;
}

Forearm& MainLayer::forearm() const {
    return *_forearm;
}

Hints& MainLayer::hints() const {
    return *_hints;
}

} // namespace kelvora::fracture
