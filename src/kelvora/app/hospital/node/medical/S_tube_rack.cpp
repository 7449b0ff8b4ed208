/*
 * Stands tubes and beakers in a rack whose tag selects its slots, front picture and shadow from a
 * table. A drop goes to the nearest free slot, and its flag is then saved through TubeHolder.
 */
#include "kelvora/app/hospital/node/medical/S_tube_rack.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

struct Kind {
    std::vector<Vec2> slots;
    double frontY;
    std::optional<Vec2> shadow;
};
const Kind kKinds[] = {
    {{{18.6, 12.4}, {44.4, 12.4}, {70.2, 12.4}, {96, 12.4}}, 42},
    {{{16.6, 8}, {42, 8}, {66, 8}}, 34},
    {{{22.4, 11}, {48, 11}}, 27, Vec2{34.1, 9.5}},
};

constexpr double kCatchAbove = 50;
/// A shorter glass is lifted until it is this tall, so that it shows above the rack.
constexpr double kShortest = 40;

const Kind& kindOf(int tag) {
    // Tags count from 1, and those out of range take the nearest kind: 0 gives the first, 7 the
    // third.
    return kKinds[std::clamp(tag, 1, static_cast<int>(std::size(kKinds))) - 1];
}

} // namespace

S_tube_rack::S_tube_rack(const Params& params)
    : TubeHolder(params, "beakerTag"),
      _prePath(params.text("prePath", "hospital/1/static/tube_rack/" + std::to_string(_tag) + "/")),
      _beakerTag(loadFlags(static_cast<int>(kindOf(_tag).slots.size()), true)) {
    _categoryName = "s_tube_rack";
    keepFlagsIn(_beakerTag);
    _imgName = _prePath + "rack.png";
}

void S_tube_rack::loadOther() {
    const Kind& kind = kindOf(_tag);
    addPart(*this, _prePath + "mask.png", {cw() / 2, kind.frontY}, 999);
    if (kind.shadow) addPart(*this, _prePath + "shadow.png", *kind.shadow, -1);
    // The 50 added above widens the rack's box for tubes dropped from higher up.
    contentSize({cw(), ch() + kCatchAbove});
}

int S_tube_rack::detectEmptyLoc(Vec2 point) const {
    const auto distance = [&](int slot) { return std::abs(kindOf(_tag).slots[slot - 1].x - point.x); };
    int nearest = 0;
    for (int slot = 1; slot <= slotCount(); ++slot) {
        // Distance counts sideways only, and a tie keeps the lower slot. In the rack for two, x 40
        // is 17.6 from slot 1 and 8 from slot 2, so slot 1 is chosen only if 2 is taken.
        if (!isTaken(slot) && (nearest == 0 || distance(slot) < distance(nearest))) nearest = slot;
    }
    return nearest;
}

Answer S_tube_rack::staticJudgeNode(Movable& node) {
    const Drop drop(*this, node, DropBox::Interactive);
    const int slot = detectEmptyLoc(drop.point());
    if (!canPut(node) || slot == 0) return Answer::Refused;
    // A glass 30 high is raised by 10 to reach 40; one of 55 is not raised.
    node.placeNode(*this, {.pos = kindOf(_tag).slots[slot - 1] + Vec2{0, std::max(kShortest - drop.h, 0.0)}});
    _beakerTag[slot - 1] = 1;
    occupy(slot, node);
    return Answer::Handled;
}

} // namespace kelvora::hospital
