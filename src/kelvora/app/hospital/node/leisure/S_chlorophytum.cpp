/*
 * Builds a plant from a pot and four leaf tufts, each turning about its own anchor. The tufts are
 * children of the pot, so their endless sway adds to the swing that a tap gives the pot through
 * `shakeAction`.
 */
#include "kelvora/app/hospital/node/leisure/S_chlorophytum.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/leisure/Motions.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/3/static/plant/";
constexpr Size kBox{80, 140};
constexpr Vec2 kHook{25, 140};

struct Tuft {
    const char* picture;
    Vec2 root;
    Vec2 anchor;
};
constexpr std::array<Tuft, 4> kTufts{{{"2.png", {26.4, 65.1}, {0.6, 1}},
                                      {"3.png", {26.4, 65.1}, {0, 0.9}},
                                      {"4.png", {26.4, 65.1}, {0.1, 1}},
                                      {"5.png", {40.1, 73.8}, {0.5, 1}}}};

} // namespace

S_chlorophytum::S_chlorophytum(const Params& params) : StaticNode(params) {
    _categoryName = "s_chlorophytum";
    _ignoreDetect = true;
}

void S_chlorophytum::loadOther() {
    contentSize(kBox);
    _base = addPart(*this, kFolder + "1.png", kHook).anchor(0.5, 1);
    for (const Tuft& tuft : kTufts) {
        // Each tuft draws its own pace, 1 to 1.5 seconds each way, and its own angle from 3 to 5,
        // so that they don't all sway in step. Dividing by 10.0 keeps the tenths: 13 gives 1.3.
        const double seconds = RD::number(10, 15) / 10.0;
        const double angle = RD::number(3, 5);
        addPart(*_base, kFolder + tuft.picture, tuft.root).anchor(tuft.anchor).one(swayForEver(seconds, angle));
    }
}

bool S_chlorophytum::onTouchBegan2(const Touch&) {
    if (!_shakeAct) shakeAction();
    return true;
}

void S_chlorophytum::shakeAction() {
    soundEffect::playEffect("sfx26108007");
    // The six swings take 4.8 seconds in all and end upright at 0; taps until then start nothing.
    _shakeAct =
        _base->line({swayTo(0.7, -4), swayTo(1, 5), swayTo(1, -2), swayTo(0.7, 3), swayTo(0.7, -1), swayTo(0.7, 0)});
}

} // namespace kelvora::hospital
