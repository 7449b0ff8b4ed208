/*
 * Runs the dispensary counter in two stages, told apart by _isBag. In stage 1 it draws three
 * medicines into the scene's list, the patient's card goes into the reader, and enterNextScene
 * passes the list on to the dispensarymedicine scene. In stage 3 basket and bag come in,
 * checkFinish waits until three medicines have landed, and then bag and card go back to the
 * patient. The nodes call back into this layer to move the game on.
 */
#include "kelvora/app/dispensary/layer/MainLayer.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/T.hpp"
#include "duredirodoz/V.hpp"
#include "host/roles/Role.hpp"
#include "host/services/NV.hpp"
#include "kelvora/app/dispensary/node/Bag.hpp"
#include "kelvora/app/dispensary/node/Basket.hpp"
#include "kelvora/app/dispensary/node/Card.hpp"
#include "kelvora/app/dispensary/node/CardReader.hpp"
#include "kelvora/app/dispensary/node/Computer.hpp"
#include "kelvora/app/dispensary/node/UiBar.hpp"
#include "kelvora/app/dispensarymedicine/Config.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "kelvora/com/tools/Adverts.hpp"
#include "kelvora/com/tools/Fades.hpp"
#include "kelvora/com/tools/Nodes.hpp"

namespace kelvora::dispensary {

namespace {

constexpr int kBaggingStage = 3;
constexpr int kListed = 3;
/// What the list shuffle is given after each screen's ids; the whole list stays in play.
constexpr int kShuffleCount = 10;
constexpr double kDeskScale = 0.7;
constexpr double kReach = 30;
/// The camera's move towards the bag.
constexpr Vec2 kCloseUpShift{-80, 100};
constexpr double kCloseUpScale = 1.05;

} // namespace

MainLayer::MainLayer(DispensaryScene& scene)
    : BaseSecondLayer(scene), _medicineList(scene._medicineList), _isBag(_stageIndex == kBaggingStage) {}

// The order matters: the list is drawn before UiBar is given it, the background is there before
// its children, and the reader before the card, which stage 3 puts into it.
void MainLayer::onRender() {
    BaseSecondLayer::onRender();
    randomMedicineList();
    loadBg();
    loadRole();
    loadCardReader();
    loadCard();
    loadComputer();
    loadUiBar();
    if (!_isBag) return;
    loadBasket();
    loadBag();
}

/// Takes from both screens of the shelf, so that the child has to page it.
void MainLayer::randomMedicineList() {
    // Stage 3 keeps the list that came with the scene; a new draw would change what the basket
    // holds.
    if (_isBag) return;
    auto first = dispensarymedicine::Config::screenMedicines(1);
    auto second = dispensarymedicine::Config::screenMedicines(2);
    T::shuffle(first, kShuffleCount);
    T::shuffle(second, kShuffleCount);
    const int fromFirst = RD::number(1, 2);
    _medicineList.assign(first.begin(), first.begin() + fromFirst);
    // One from the first screen means two from the second, and the other way round, so the list
    // has three ids and both screens are used. Each screen must offer at least two.
    _medicineList.insert(_medicineList.end(), second.begin(), second.begin() + (kListed - fromFirst));
    saveMedicineList();
}

void MainLayer::saveMedicineList() const {
    SecondManage::get().saveSecondLayerInfoByName(_secondName, _medicineList);
}

void MainLayer::loadBg() {
    _emptyBg = make<Node>().to(*this);
    D::img("dispensary/card/bg/bg.png").to(*_emptyBg).anchor(0.5, 0).p(V.w_2, 0).scale(BG_SCALE);
    Node& desk = D::img("dispensary/card/bg/desk.png").to(*_emptyBg, 10);
    desk.anchor(0.5, 0).p(V.w_2, -100).scale(BG_SCALE / kDeskScale);
    // The glass is the desk's child, so kDeskScale cancels the desk's division: its height scale
    // ends as BG_SCALE, its width scale as 1.1 * BG_SCALE.
    D::img("dispensary/card/bg/glass.png").to(desk, -1).p(desk.cw() / 2 + 8, 340).scale(1.1 * kDeskScale, kDeskScale);
}

void MainLayer::loadRole() {
    _role = createRole(*_emptyBg, {800 + X_OFFSET, getRoleInfo().node == "R_adult" ? 45 : 100});
    // One below the desk's z of 10, so that the patient stands behind the desk.
    _role->z(9).scale(1.3);
}

void MainLayer::loadCardReader() {
    _cardReader = make<CardReader>(*this).to(*_emptyBg, 99);
    _cardReader->p(746.4 + X_OFFSET, 90);
    if (_isBag) _cardReader->luminous();
}

void MainLayer::loadCard() {
    _card = make<Card>(*this).to(*this, 999);
    if (_isBag) {
        DispensaryTools::changeParent(*_card, *_cardReader, {84, 150}, CardReader::kCardZ);
    } else {
        _card->p(700 + X_OFFSET, 190).scale(0.25).rotate(45).hide();
    }
}

void MainLayer::loadComputer() {
    _computer = make<Computer>(*this).to(*_emptyBg, 999);
    _computer->anchor(0.5, 0).p(360 + X_OFFSET, 50).scale(0.8);
}

void MainLayer::loadUiBar() {
    _uibar = make<UiBar>(_medicineList).to(*this, 999);
    _uibar->p(-310 + X_OFFSET, 230 + Y_OFFSET).scale(0.8);
}

void MainLayer::loadBasket() {
    _basket = make<Basket>(*this).to(*this, 999);
    _basket->p(680 + X_OFFSET, Basket::kHiddenY);
}

void MainLayer::loadBag() {
    _bag = make<Bag>(*this).to(*_emptyBg, 1900);
    _bag->anchor(0.5, 0).p(-300, -90).scale(Bag::kScale);
}

// Stage 3 skips the base class's part, so it binds touch and starts the game itself; in stage 1
// the start comes through onStart.
void MainLayer::onEnterTransitionFinish() {
    if (!_isBag) return BaseSecondLayer::onEnterTransitionFinish();
    bindTouch();
    startGame();
}

void MainLayer::startGame() {
    if (_isBag) return bagStep1();
    roleTakeCardStart();
}

void MainLayer::roleTakeCardStart() {
    soundEffect::playEffect("sfx29803001");
    _role->getLeftHand().line(
        {A::rotateBy(0.3, kReach), A::fn([this] { _card->jumpToCardReader(); }), A::rotateBy(0.3, -kReach)});
}

void MainLayer::roleTakeCardOver(bool isEnd) {
    const Callback cheer = [this] { _role->play_happy(); };
    // The two turns cancel, so the arm ends where it began.
    _role->getLeftHand().line({A::rotateBy(0.4, kReach), A::rotateBy(0.3, -kReach), A::fn(isEnd ? cheer : nullptr)});
}

void MainLayer::enterNextScene() {
    if (_isBag) return finishIncentive();
    if (!beginSceneChange()) return;
    SecondSceneParams params = getScene()->_sceneParams;
    params.medicineList = _medicineList;
    params.roleInfo = _roleInfo;
    DispensaryTools::whiteEnterScene("dispensarymedicine", *this, params);
}

// Camera, basket and bag come one after the other; the bag's arrival then releases the medicines.
void MainLayer::bagStep1() {
    screenMove(kCloseUpShift, kCloseUpScale, [this] { _basket->enter([this] { _bag->enter(); }); });
}

// With all three landed the bag can be tied. With fewer landed and some still in the basket,
// another one pulses. With all thrown but not all landed, such as _counts 2 and _counts2 3, there
// is nothing left to point at, and it only waits.
void MainLayer::checkFinish() {
    if (_counts == kListed) {
        _basket->exit();
        _bag->guide();
        _bag->_canMove = true;
    } else if (_counts2 != kListed) {
        _basket->guide();
    }
}

void MainLayer::bagStep2() {
    NV::removeAdChannel();
    // The opposite shift and a scale of 1 undo the move of bagStep1.
    screenMove(-kCloseUpShift, 1, [this] {
        _bag->jumpToRole();
        DispensaryTools::isLoadAdGoogleBig();
    });
}

void MainLayer::screenMove(Vec2 offset, double scale, Callback done) {
    soundEffect::playEffect("sfx29803012");
    _emptyBg->line({A::union_({A::moveBy(0.3, offset), A::scaleTo(0.3, scale)}), A::fn(std::move(done))});
}

} // namespace kelvora::dispensary
