/*
 * Runs the treatment as a chain of phases. `nextStep` enters a phase, the phase offers its
 * instruments, and the callback of the last one calls `finishStep`, which ticks the step off and
 * plans the next `nextStep`. What is laid on the arm goes to `_dressing`, what is still to be used
 * to `_tools`; the two share one space, so positions pass between them unchanged.
 */
#include "kelvora/app/fracture/node/Popup.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/RD.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/Tool.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "host/roles/Outfit.hpp"
#include "host/roles/Role.hpp"
#include "kelvora/app/fracture/layer/MainLayer.hpp"
#include "kelvora/app/fracture/node/Bandage.hpp"
#include "kelvora/app/fracture/node/Forearm.hpp"
#include "kelvora/app/fracture/node/Hints.hpp"
#include "kelvora/app/fracture/node/Onlooker.hpp"
#include "kelvora/app/fracture/node/Scissor.hpp"
#include "kelvora/app/fracture/node/Splint.hpp"

namespace kelvora::fracture {
namespace {

// From the middle of the panel, for an arm that points to the right
constexpr Vec2 kArmPos{0, 25};
constexpr Vec2 kSleevePos{-330, 25};
constexpr Vec2 kForearm{-35, 25};
constexpr Vec2 kTray{0, -140};
constexpr Vec2 kOnlookerPos{-305, 180};
constexpr Vec2 kStepsPos{262, 208};
constexpr double kStepGap = 64;
// One for each phase from Bones to Cutting; `finishStep` relies on that match.
constexpr int kSteps = 4;
constexpr Vec2 kTickPos{48, 10};

/// Along the bone, from its middle.
constexpr std::array<double, 3> kPieceX{-144, -4, 138};
constexpr double kPieceGap = 175;
constexpr double kPieceTilt = 14;
constexpr Vec2 kPieceReach{80, 80};
/// Above the middle of the forearm.
constexpr std::array<double, 2> kSplintY{46, -44};
constexpr Vec2 kRollHome{-172, -140};
constexpr Vec2 kScissorHome{-160, -140};
constexpr double kStickerZ = 2;

constexpr double kFadeSeconds = 0.4;
constexpr double kHealedSeconds = 1.4;
constexpr double kPauseSeconds = 0.4;
constexpr double kAdmireSeconds = 2;

Step popUp() {
    return A::easing(A::backOut, A::scaleTo(kFadeSeconds, 1));
}

} // namespace

// Moves on by exactly one phase per call, so an extra call would skip a step. Does nothing once
// done, or for a treatment other than the splint.
void Popup::nextStep() {
    if (_phase == Phase::Done || _recureType != RecureType::Splint) return;
    _phase = static_cast<Phase>(static_cast<int>(_phase) + 1);
    switch (_phase) {
    case Phase::Shut: break;
    // The panel exists as soon as `open` returns, so it is filled while it springs open.
    // `setBones` needs the nodes made here.
    case Phase::Opening: open([this] { nextStep(); }); return loadCloseUp();
    case Phase::Bones: return setBones();
    case Phase::Splints: return laySplint(0);
    case Phase::Winding: return wind();
    case Phase::Cutting: return snip();
    case Phase::Done: return finish();
    }
}

void Popup::loadCloseUp() {
    const RoleFigure& figure = _mainLayer.role().figure();
    const CastMember& patient = figure.member();
    const int direction = figure.arm(_mainLayer.badSide())._dir;
    const std::string skin = _mainLayer.getRoleHands();

    Node& couch = make<Node>().to(panel()).scaleX(direction);
    D::img("fracture/popup/couch.png").to(couch);
    D::img("fracture/arm/" + skin + ".png").to(couch).p(kArmPos);
    D::img(figure.outfit() == kGownTag ? "fracture/arm/gown.png" : "fracture/arm/dress.png").to(couch).p(kSleevePos);
    _bump = D::img("fracture/arm/bump.png").to(couch).p(kForearm);
    D::img("fracture/popup/frame.png").to(panel());
    _onlooker = make<Onlooker>(patient).to(panel());
    // Only the position is mirrored. The window hangs on the panel itself, so the head is not
    // flipped along with the arm.
    _onlooker->p(kOnlookerPos.x * direction, kOnlookerPos.y);
    loadSteps(direction);
    _dressing = make<Node>().to(panel()).scaleX(direction);
    _tools = make<Node>().to(panel()).scaleX(direction);
}

void Popup::loadSteps(int direction) {
    for (int step = 0; step < kSteps; ++step) {
        // The row moves to the other side but still counts from left to right: x runs 166, 230,
        // 294, 358 for direction 1, and -358 to -166 for -1.
        const Vec2 pos{kStepsPos.x * direction + (step - (kSteps - 1) / 2.0) * kStepGap, kStepsPos.y};
        _steps.emplace_back(D::img(D::numbered("fracture/steps/", step + 1)).to(panel()).p(pos));
    }
}

void Popup::offer(Instrument& instrument, Vec2 home, double delay) {
    instrument.appear(home, delay);
    _mainLayer.hints().watch(instrument);
}

void Popup::finishStep(Face face, double seconds) {
    soundEffect::playEffect("sfx29805014");
    // Bones gives 0 and Cutting 3. In an earlier phase the difference wraps round and `at` throws.
    Node& step = *_steps.at(static_cast<std::size_t>(_phase) - static_cast<std::size_t>(Phase::Bones));
    D::img("fracture/steps/done.png").to(step).p(kTickPos).scale(0).one(popUp());
    _onlooker->feel(face);
    plan([this] { nextStep(); }, seconds);
}

void Popup::setBones() {
    // Opacity cascades so that the whole bone, added later as a child, fades out together with the
    // film.
    _film = D::img("fracture/bone/film.png").to(*_dressing).p(kForearm).opacity(0).cascadeOpacity(true);
    _film->line({A::delay(kPauseSeconds), A::fadeIn(kFadeSeconds)});

    // No piece lies right under its own gap.
    const int pieces = _loosePieces = std::ssize(kPieceX);
    // With three pieces a shift of 1 sends 0, 1, 2 to spots 1, 2, 0. A shift of 0 would leave each
    // under its own gap.
    const int shift = RD::number(1, pieces - 1);
    for (int index = 0; index < pieces; ++index) {
        const Fitting::Fit fit{kForearm + Vec2{kPieceX[index], 0}, kPieceReach, "sfx29805007"};
        Fitting& piece = make<Fitting>(D::numbered("fracture/bone/", index + 1), fit, [this] {
                             // Pieces may be placed in any order; the count, set before the first
                             // is made, tells which one is last.
                             if (--_loosePieces == 0) healBone();
                         }).to(*_tools);
        const int spot = (index + shift) % pieces;
        piece.rotate(spot % 2 == 0 ? kPieceTilt : -kPieceTilt);
        // Spots lie at -175, 0 and 175. The delays, 0.8, 0.95 and 1.1 seconds, let the film fade
        // in first and then bring the pieces in from spot 0 onwards.
        offer(piece, kTray + Vec2{(spot - 1) * kPieceGap, 0}, kPauseSeconds + kFadeSeconds + 0.15 * spot);
    }
}

void Popup::healBone() {
    soundEffect::playEffect("sfx29805008");
    // The loose pieces give way to one picture of the whole bone on the film.
    _tools->removeAllChildren();
    D::img("fracture/bone/whole.png").to(*_film).p(_film->centre());
    Tool::createParticle("dagoulz", *_dressing).p(kForearm);
    _bump->opacity(140);
    _film->line({A::delay(kHealedSeconds), A::fadeOut(kFadeSeconds), A::remove()});
    // The film waits 1.4 seconds and fades for 0.4, so the next step starts at 1.8, when it has
    // gone.
    finishStep(Face::Amazed, kHealedSeconds + kFadeSeconds);
}

// Lays one splint and calls itself from that splint's callback for the next, so only one is on
// offer at a time. The step finishes after the last.
void Popup::laySplint(std::size_t index) {
    const Vec2 place = kForearm + Vec2{0, kSplintY[index]};
    Node& outline = D::img("fracture/splint/outline.png").to(*_dressing).p(place).opacity(0);
    outline.cycle({A::fadeIn(kFadeSeconds), A::fadeTo(kFadeSeconds, 150)});
    const auto placed = [this, index, &outline] {
        outline.remove();
        // Leaves `_tools` so that `front` finds the next splint in the following round, and joins
        // the dressing that the bandage is wound over.
        _tools->childrenOf<Splint>().front()->reparent(*_dressing);
        if (index + 1 < kSplintY.size()) return laySplint(index + 1);
        finishStep(Face::Calm, kPauseSeconds);
    };
    offer(make<Splint>(place, placed).to(*_tools), kTray);
}

void Popup::wind() {
    // Kept in a member because `snip` still needs the roll after the winding is over.
    _bandage = make<Bandage>(*_dressing, kForearm, [this] { finishStep(Face::Happy, kPauseSeconds); }).to(*_tools);
    offer(*_bandage, kRollHome);
}

void Popup::snip() {
    const Vec2 line = _bandage->markCut();
    const auto cut = [this, line] {
        _bandage->cut();
        Tool::createParticle("jianbengdai", *_tools).p(line);
        Node& sticker = D::img("fracture/bandage/sticker.png").to(*_dressing, kStickerZ).p(kForearm).scale(0);
        sticker.line({A::delay(kPauseSeconds), A::fn([] { soundEffect::playEffect("sfx29805013"); }), popUp()});
        // The sticker waits 0.4 seconds and grows for 0.4, which leaves 1.2 of the 2 seconds to
        // admire it.
        finishStep(Face::Laugh, kAdmireSeconds);
    };
    offer(make<Scissor>(line, cut).to(*_tools), kScissorHome);
}

void Popup::finish() {
    // The real arm and face change before the popup closes, so they are ready when it has gone;
    // only then is the recovery reported.
    _mainLayer.forearm().bandage();
    _mainLayer.role().figure().setFace(Face::Happy);
    close([this] { _mainLayer.diseaseRecure(); });
}

} // namespace kelvora::fracture
