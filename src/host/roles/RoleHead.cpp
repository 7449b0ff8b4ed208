/*
 * Assembles a character's head from a head picture and separate sprites for the face and hat, and
 * changes its expression by swapping pictures. The constructor places the parts and starts with
 * the calm face. From then on setFace chooses the looks, then starts the blinking and the accent
 * anew to match. Both of these loop until the next setFace replaces them.
 */
#include "host/roles/RoleHead.hpp"

#include "engine/action/Steps.hpp"

namespace host {
namespace {

using namespace engine::steps;
using engine::make;
using engine::Sprite;
using engine::Vec2;

// Part positions are measured from the lower left corner of this box, with y growing upwards from
// the chin.
constexpr engine::Size kSkull{112, 105};
constexpr double kMiddle = kSkull.w / 2;
/// The head's picture reaches this far below the chin, for plaits and beards.
constexpr double kHairDrop = 26;
constexpr double kEyesY = 44;
constexpr double kBrowsY = 62;
constexpr double kNoseY = 33;
constexpr double kMouthY = 22;
constexpr double kHatY = 110;
// With the middle at 56 this is (85, 31), beside the middle line and a little below the eyes.
constexpr Vec2 kTearPoint{kMiddle + 29, 31};
constexpr Vec2 kSparklePoint{kMiddle + 46, 62};
constexpr Vec2 kDreamPoint{kMiddle + 64, 116};
// The head picture is added after the face parts, so it needs the lower order to stay behind them.
constexpr double kPictureZ = -1;

constexpr double kBlinkSeconds = 0.12;
/// Each character has its own pause, so that a room never blinks in unison.
constexpr double kShortestBlinkPause = 2.6;
constexpr double kBlinkPausePerOutfit = 0.17;
constexpr int kBlinkPauses = 13;

struct Expression {
    Face face;
    std::string_view emoji;
    std::string_view eyes;
    std::string_view brows;
    std::string_view mouth;
};

// Calm has no row because its eyes and mouth differ by character. Each other face needs one:
// setFace uses the search result without checking it.
constexpr Expression kExpressions[] = {
    {Face::Sad, "sad", "teary", "sad", "frown"},         {Face::Laugh, "laugh", "squeezed", "raised", "laugh"},
    {Face::Proud, "proud", "winking", "cheeky", "grin"}, {Face::Happy, "happy", "smiling", "calm", "happy"},
    {Face::Amazed, "amazed", "wide", "raised", "round"}, {Face::Asleep, "sleep", "shut", "calm", "asleep"},
};

std::string facePicture(std::string_view part, std::string_view look) {
    return std::string("cast/face/").append(part).append("_").append(look).append(".png");
}

Sprite& addPart(engine::Node& head, double y) {
    return make<Sprite>().to(head).p(kMiddle, y);
}

} // namespace

// The match is exact: "sleep" gives Asleep, while "calm" has no row and gives nothing.
std::optional<Face> faceNamed(std::string_view name) {
    const auto* found = std::ranges::find(kExpressions, name, &Expression::emoji);
    return found != std::end(kExpressions) ? std::optional(found->face) : std::nullopt;
}

RoleHead::RoleHead(const CastMember& member)
    : _member(member), _eyes(addPart(*this, kEyesY)), _brows(addPart(*this, kBrowsY)), _nose(addPart(*this, kNoseY)),
      _mouth(addPart(*this, kMouthY)), _hat(addPart(*this, kHatY)) {
    contentSize(kSkull).anchor(0.5, 0);
    make<Sprite>(member.picture("head")).to(*this, kPictureZ).anchor(0.5, 0).p(kMiddle, -kHairDrop);
    setFace(Face::Calm);
}

void RoleHead::setFace(Face face) {
    _face = face;
    // The views point into the cast member and are used only within this call.
    const Expression calm{Face::Calm, {}, _member.eyes, "calm", _member.mouth};
    const Expression& look = face == Face::Calm ? calm : *std::ranges::find(kExpressions, face, &Expression::face);
    _eyes.display(facePicture("eyes", look.eyes));
    _brows.display(facePicture("brows", look.brows));
    _mouth.display(facePicture("mouth", look.mouth));

    // A blink left running would go on showing the eyes of the previous face.
    _blink.stop();
    if (face == Face::Calm || face == Face::Sad) blinkNowAndThen();
    showAccent();
}

void RoleHead::setHat(std::string_view picture) {
    _hat.display(picture).visible(!picture.empty());
}

void RoleHead::blinkNowAndThen() {
    // For outfits from 0 up the remainder is 0 to 12, so pauses run from 2.6 to 4.64 seconds.
    // Outfit 15 leaves 2 and waits 2.94 seconds.
    const double pause = kShortestBlinkPause + kBlinkPausePerOutfit * (_member.outfit % kBlinkPauses);
    // The open eyes are read here, once, so setFace must display the new eyes before it calls
    // this.
    _blink = _eyes.cycle({delay(pause), fileNames({facePicture("eyes", "shut"), _eyes.image()}, kBlinkSeconds)});
}

void RoleHead::showAccent() {
    // The old accent goes even when the same face is set again, so two never overlap.
    if (_accent) _accent->remove();
    const auto add = [this](std::string_view picture, Vec2 point, engine::Steps loop) {
        Node& accent = make<Sprite>(picture).to(*this).p(point);
        accent.cycle(std::move(loop));
        _accent = &accent;
    };
    if (_face == Face::Sad) {
        // The tear slides from (85, 31) to (87, 16), fades, and returns to its start while
        // invisible. One round takes 2 seconds.
        add("cast/face/tear.png", kTearPoint,
            {delay(0.6), easing(sineIn, moveBy(0.9, {2, -15})), fadeOut(0.2), place(kTearPoint), fadeIn(0.3)});
    } else if (_face == Face::Proud) {
        add("cast/face/sparkle.png", kSparklePoint, {scaleTo(0.35, 0.6), scaleTo(0.35, 1)});
    } else if (_face == Face::Asleep) {
        add("cast/face/dream.png", kDreamPoint,
            {easing(sineInOut, scaleTo(1.4, 0.8)), easing(sineInOut, scaleTo(1.4, 1))});
    }
}

} // namespace host
