/*
 * Leads the wash through its phases, with `_stageIndex` telling startGame which one to begin. In
 * the first, four germs are born once the car has arrived, and each death asks for a successor
 * until twelve have died; then the water gun leaves and the window comes. In the last, the same
 * gun returns to rinse the foam, and the rag follows when `_bubbleTb` is empty. The layer mostly
 * waits: its public methods are the steps that move the wash on.
 */
#include "kelvora/app/car/layer/MainLayer.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/CreateNode.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/T.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/car/node/BacteriaBase.hpp"
#include "kelvora/app/car/node/Bubble.hpp"
#include "kelvora/app/car/node/Car.hpp"
#include "kelvora/app/car/node/Rag.hpp"
#include "kelvora/app/car/node/WashBrush.hpp"
#include "kelvora/app/car/node/WaterGun.hpp"
#include "kelvora/app/car/node/Window.hpp"
#include "kelvora/app/car/node/WindowDetergent.hpp"
#include "kelvora/app/car/node/WindowWaterGun.hpp"

namespace kelvora::car {
namespace {

constexpr double kBgSink = 50;
constexpr double kCarY = 50;
/// How much of a taller screen's margin the car rises by.
constexpr double kCarRise = 0.6;
constexpr double kCarSize = 0.9;
constexpr double kCarRunUp = 20;

constexpr std::string_view kGermTypes[] = {"red", "green", "blue"};
constexpr int kGermsAtOnce = 4;
// Must not exceed the number of spawn points, also 12, because each germ takes the next point of
// the list.
constexpr int kStainAllNum = 12;
/// What the list shuffle is given after the spawn points; the whole list stays in play.
constexpr int kShuffleCount = 5;
constexpr double kBirthGapSeconds = 1.0 / 15;
constexpr double kGunDelaySeconds = 1;
constexpr double kIdleGapSeconds = 5;
constexpr const char* kGermsAppearSound = "sfx29803101";

constexpr Vec2 kFoamLift{0, 20};

constexpr double kWindowY = 245;
constexpr Vec2 kBottleRest{880, 100};
constexpr double kRagY = 100;

} // namespace

void MainLayer::onRender() {
    BaseSecondLayer::onRender();
    initData();
    loadBg();
    loadCar();
    loadWaterGun();
}

void MainLayer::initData() {
    // This is a view of the shared list, not a copy: the shuffle reorders the list itself, and the
    // view holds only while that list is not resized.
    _bacteriaPosTb = BacteriaConfig::getStaPos();
    T::shuffle(_bacteriaPosTb, kShuffleCount);
    _bacteriaPosIndex = 0;
    _killBacteriaNum = 0;
    _isFinshKillBacteria = false;
    _stainAllNum = kStainAllNum;
}

void MainLayer::loadBg() {
    // The picture's lower edge stays at or below the screen's: an offset of 0 puts it at -50, and
    // from 50 upwards it stays at 0.
    D::img("car/bg.png").to(*this).anchor(0.5, 0).p(V.w_2, std::min(Y_OFFSET - kBgSink, 0.0)).scale(BG_SCALE);
    _bgParticle = Tool::createParticle("paomobeijing", *this).p(V.w_2, 0).z(1);
}

void MainLayer::loadCar() {
    const Vec2 enterPos{V.w_2, kCarY + kCarRise * Y_OFFSET};
    _car = createNode<Car>(enterPos, kCarSize).to(*this);
    _car->anchor(0.5, 0).p(enterPos);
    // Only the germ phase has the car drive in, from the left; otherwise it is parked from the
    // start.
    if (_stageIndex == kGermPhase) _car->px(enterPos.x - _car->cw() - kCarRunUp);
}

void MainLayer::loadWaterGun() {
    _waterGun = createNode<WaterGun>(*this).to(*this, 100);
    _waterGun->anchor(0.5, 0.3);
}

void MainLayer::startGame() {
    switch (_stageIndex) {
    case kGermPhase: carEnter(); break;
    case kWindowPhase: loadCarWindow(); break;
    case kBodyPhase: loadWashBrush(); break;
    default: break;
    }
}

void MainLayer::carEnter() {
    _car->enter([this] {
        addBacterias();
        randomPlayFreeAnimation();
        _waterGun->plan([this] { _waterGun->enterStage(); }, kGunDelaySeconds);
    });
}

void MainLayer::addBacterias() {
    soundEffect::playEffect(kGermsAppearSound);
    for (int i = 1; i <= kGermsAtOnce; ++i) {
        // Never null here, since these are the first four of twelve points. The births follow at
        // 1/15, 2/15, 3/15 and 4/15 of a second.
        Bacteria* germ = loadNextBacteria();
        germ->plan([germ] { germ->stainBirth(); }, i * kBirthGapSeconds);
    }
}

void MainLayer::createNewbacteria() {
    if (Bacteria* germ = loadNextBacteria()) germ->stainBirth();
}

Bacteria* MainLayer::loadNextBacteria() {
    // The index counts the germs handed out, so the first takes element 0 and the twelfth element
    // 11. With four born at the start, the first eight deaths bring a successor and the last four
    // get null.
    if (++_bacteriaPosIndex > _stainAllNum) return nullptr;
    return &loadBacteria(getBacteriaType(), _bacteriaPosTb[_bacteriaPosIndex - 1]);
}

Bacteria& MainLayer::loadBacteria(std::string_view type, Vec2 pos) {
    // The result is dereferenced at once, so every entry of `kGermTypes` needs a row in the germ
    // table.
    Bacteria& germ = make<Bacteria>(*this, *BacteriaConfig::getStaConfig(type), pos).to(*_car, 1000);
    germ.scale(0);
    _bacteriaTb.emplace_back(germ);
    return germ;
}

std::string_view MainLayer::getBacteriaType() {
    return T::random(kGermTypes);
}

void MainLayer::randomPlayFreeAnimation() {
    _freeAction.replace(cycle({A::delay(kIdleGapSeconds), A::fn([this] { playFreeAnimation(); })}));
}

void MainLayer::playFreeAnimation() {
    // The list can be empty while the timer still runs, because a germ leaves it when it begins to
    // die, before its successor arrives.
    if (!_bacteriaTb.empty()) T::random(_bacteriaTb)->playStandby();
}

void MainLayer::removeBacteriaFrome(const Bacteria* target) {
    T::removeOrder(_bacteriaTb, target);
}

void MainLayer::isFinishPhaseOne() {
    // The finished deaths are counted, since an empty list would end the phase while the last germ
    // is still bursting.
    if (_killBacteriaNum != _stainAllNum) return;
    stopPlayFreeAnimation();
    _isFinshKillBacteria = true;
    _waterGun->outStage([this] {
        _stageIndex = kWindowPhase;
        startGame();
    });
}

void MainLayer::loadCarWindow() {
    _carWindow = createNode<Window>(*this, "car/window/bg.png").to(*this, Window::kDepth);
    _carWindow->p(V.w_2, kWindowY + Y_OFFSET).scale(0);
}

void MainLayer::loadWindowDetergent() {
    _windowDetergent = createNode<WindowDetergent>(*this, "car/window/detergent/1.png").to(*this, 200);
    _windowDetergent->p(kBottleRest + Vec2{X_OFFSET, 0} + WindowDetergent::kSlide);
}

void MainLayer::removeWindowDetergent() {
    _windowDetergent.remove();
}

void MainLayer::loadWindowWaterGun() {
    _windowWaterGun = createNode<WindowWaterGun>(*this).to(*this, 999);
    _windowWaterGun->anchor(0.5, 0.85);
}

void MainLayer::removeWindowWaterGun() {
    _windowWaterGun.remove();
}

void MainLayer::isFinishPhaseTwo() {
    if (_carWindow->_bubbleTb.empty()) _carWindow->finishShow();
}

void MainLayer::loadWashBrush() {
    _washBrush = createNode<WashBrush>(*this).to(*this, 999);
    _washBrush->anchor(0.5, 0);
    _washBrush->enterStage();
}

void MainLayer::loadBubble(Vec2 world) {
    const double scaleNum = RD::number(30, 50) / 100.0;
    _bubbleTb.emplace_back(createNode<Bubble>(*this, toLocal(world) + kFoamLift, scaleNum).to(*this, 2));
}

void MainLayer::waterGunBubbleEnter() {
    // The stains go and the water drops are laid before the gun enters, so the rag has something
    // to wipe once the foam is gone.
    _car->cleaning();
    _car->loadRenderTexture();
    _waterGun->enterStage();
}

void MainLayer::judgeBubbleOver() {
    // A list that was never filled also counts as rinsed, so ask only after foam has been laid.
    if (_bubbleTb.empty()) _waterGun->outStage([this] { loadRag(); });
}

void MainLayer::loadRag() {
    createNode<Rag>(*this, "car/rag/1.png").to(*this, 100).p(V.w + Rag::kOffScreen, kRagY);
}

} // namespace kelvora::car
