/*
 * Directs the last stage by passing control from one node's callback to the next. The hand rises,
 * the popup ends by sending in the swab, and the finished rubbing brings up the trash can. Once
 * the can has swallowed the swab and sunk, it starts the bandaging, where the roll, the scissors
 * and the stage take turns for each finger. The nodes know only the stage and reach each other
 * through it. The stage itself is moved and scaled to show one finger large.
 */
#include "kelvora/app/scald/node/SpreadDrug.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/ActionFn.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/scald/node/Backdrop.hpp"
#include "kelvora/app/scald/node/Bandage.hpp"
#include "kelvora/app/scald/node/Hand.hpp"
#include "kelvora/app/scald/node/Scissors.hpp"
#include "kelvora/app/scald/node/Strip.hpp"
#include "kelvora/app/scald/node/Swab.hpp"
#include "kelvora/app/scald/node/Trashcan.hpp"
#include "kelvora/app/scald/node/popup/TakeDrugPopup.hpp"

namespace kelvora::scald {

using namespace duredirodoz;

namespace {

constexpr Color kDusk{71, 87, 168};

constexpr double kHandZ = 90;
constexpr double kMaskZ = 999;
constexpr double kTrashcanZ = 999;
constexpr double kToolZ = 1000;
constexpr double kPopupZ = 9999;

/// The tools wait this far beyond the right edge.
constexpr double kOffScreen = 150;
constexpr Vec2 kSwabHome{810, 110};
constexpr Vec2 kScissorsFromRight{-150, -80};
constexpr double kRollRotation = -70;
constexpr double kRollOnHandZ = 999;
constexpr Vec2 kFirstStripLead{0, 25};

/// Where the enlarged stage stands for each finger.
constexpr Vec2 kFocus[]{{700, 0}, {650, -150}, {510, -150}, {350, -100}, {250, 0}};
// The count follows the table, so a new entry in it adds a finger, and the hand must then have
// strips for it too.
constexpr int kFingers = std::size(kFocus);
constexpr double kZoom = 1.5;
constexpr double kZoomSeconds = 0.4;
constexpr double kHandMargin = 12;

} // namespace

void SpreadDrug::onRender() {
    loadBackdrop(*this, "scald/spread/bg/1.png");
    _hand = make<Hand>(
                Hand::Params{.skin = _main.getRoleSkin(), .isShadow = true, .spreadFinsh = [this] { spreadFinsh(); }})
                .to(*this, kHandZ);
    _hand->loadDrug();

    Node& mask =
        U::loadNodeMask({.contentSize = V.size(), .color = kDusk, .opacity = 0}).to(*this, kMaskZ).p(V.centre());
    _popup = make<popup::TakeDrugPopup>(mask, [this] { takeDrugFinished(); }).to(*this, kPopupZ);

    const Vec2 waiting{V.w + kOffScreen, kSwabHome.y};
    _swab = make<Swab>(*this).to(*this, kToolZ);
    _swab->p(waiting);
    _trashcan = make<Trashcan>("scald/spread/trashcan/1.png", *this).to(*this, kTrashcanZ);
    _bandage = make<Bandage>(*this).to(*this, kToolZ);
    _bandage->p(waiting).rotate(kRollRotation);
    // The scissors keep their size while the stage is enlarged.
    _scissors = make<Scissors>(*this, _main).to(_main, kToolZ);
    _scissors->p(waiting.x, V.ch);
}

void SpreadDrug::gameStart() {
    // Touches are bound only when the hand has arrived, so nothing can be dragged while it rises.
    _hand->moveIn([this] {
        bindTouch();
        _popup->enter();
    });
}

void SpreadDrug::takeDrugFinished() {
    _swab->enter(kSwabHome + Vec2{X_OFFSET, 0});
}

void SpreadDrug::spreadEvent(Vec2 pos) {
    _hand->eraseEvent(_hand->toLocal(pos));
}

void SpreadDrug::spreadFinsh() {
    _trashcan->moveIn();
}

bool SpreadDrug::isCarashTrashcan() {
    // This is more than a question: a hit starts the toss at once. The result tells the swab to
    // lock itself.
    if (!ND::detectCollision({.node1 = _trashcan, .node2 = _swab})) return false;
    placeToTrashcan();
    return true;
}

void SpreadDrug::placeToTrashcan() {
    _trashcan->placeToTrashcanAct(*_swab);
}

void SpreadDrug::startBindUp() {
    // The strips must be loaded before the view moves, because `bandageEnter` takes the first one
    // without a null check.
    _hand->loadBandage();
    focusThumb([this] { bandageEnter(); });
}

void SpreadDrug::focusThumb(Callback focused) {
    // The view leans towards the finger only as far as it can without cutting another one off.
    const double halfWidth = kZoom * _hand->cw() / 2 + kHandMargin;
    // Worked example: a hand 600 wide and reaching 400 up gives a half width of 1.5 * 600 / 2 + 12
    // = 462 and a height of 1.5 * 400 + 12 = 612. The stage's x then stays at least 462 from
    // either side, and its y at most 612 below the top.
    const double height = kZoom * _hand->box().top() + kHandMargin;
    Vec2 position = kFocus[_thumbNum - 1] + Vec2{X_OFFSET, 0};
    Tool::limitNodePos(position, halfWidth, V.w - halfWidth, {}, V.h - height);
    zoom(position, kZoom, std::move(focused));
}

void SpreadDrug::zoom(Vec2 position, double scale, Callback done) {
    line({A::union_({A::moveTo(kZoomSeconds, position), A::scaleTo(kZoomSeconds, scale)}), A::fn(std::move(done))});
}

void SpreadDrug::bandageEnter() {
    // The roll is placed from the strip's own position, so it becomes a child of the hand first,
    // and its scale is set afresh there.
    Tool::resetParent(*_bandage, *_hand, kRollOnHandZ);
    Strip& strip = *_hand->getBandage();
    _bandage->scale(1);
    _bandage->setNowBandage(strip);
    _bandage->enter(strip.point() + kFirstStripLead);
}

void SpreadDrug::bindFinished() {
    actionFn::slowAction(*_hand, {}, 0.2);
}

void SpreadDrug::nextBandage() {
    _bandage->nextBandageEvent(*_hand->getNextBandage());
}

void SpreadDrug::scissorsEnter() {
    // The scissors come in at the roll's present angle, the one that a rotation of 0 gives them
    // once they are its child.
    _scissors->enter(Vec2{V.w, V.ch} + kScissorsFromRight, _bandage->rotate());
}

double SpreadDrug::scissorsJudge(Vec2 pos) const {
    const Node* cutLine = _bandage ? _bandage->getCroppingLine() : nullptr;
    if (!cutLine) return 0;
    return PT::distance(pos, cutLine->worldpoint());
}

void SpreadDrug::croppinEvnet() {
    Tool::resetParent(*_scissors, *_bandage, Scissors::kFrontZ);
    // Cancels the stage's zoom, which the scissors now inherit: 1.5 * (1 / 1.5) = 1, so they look
    // as large as before.
    _scissors->scale(1 / scale());
    _scissors->croppinAct(_bandage->getCroppingLine()->px(), [this] { _bandage->croppinFinished(); });
}

// The finger number is raised before the view moves, since `focusThumb` reads it. With five
// fingers, the call made at 5 ends the stage. The roll starts on the next strip at once, without
// waiting for the view, and that strip must exist.
void SpreadDrug::nextThumb() {
    if (_thumbNum == kFingers) return spreadDrugFinish();
    ++_thumbNum;
    focusThumb();
    _bandage->startNextThumb(*_hand->getNextBandage());
}

void SpreadDrug::spreadDrugFinish() {
    // The roll leaves while the view draws back, but the stage counts as finished only when the
    // zoom is done.
    zoom({V.cw, 0}, 1, [this] { gameOver(); });
    _bandage->quit();
}

void SpreadDrug::gameOver() {
    _main.finishIncentive();
}

} // namespace kelvora::scald
