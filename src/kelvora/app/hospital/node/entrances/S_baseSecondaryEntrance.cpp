/*
 * Gives a prop the look and behaviour of a way into a treatment. `_secondIndex` yields
 * `_secondName`, which picks the pictures, the waiting role and the layer to enter. If
 * `_isEntrance` is set, `loadGuide` adds the glow and the tip and enters the prop in
 * `SecondManage`'s list. A tap plays a short squash and then opens the layer, with `_isTouch`
 * blocking further taps meanwhile.
 */
#include "kelvora/app/hospital/node/entrances/S_baseSecondaryEntrance.hpp"

#include "host/services/EventStats.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/entrances/S_entranceTip.hpp"
#include "kelvora/com/SecondManage.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kBreathSeconds = 1.2;
constexpr double kFaintestGlow = 100;
constexpr double kTipPopSeconds = 0.6;
constexpr double kSquashSeconds = 0.1;

struct TipPlace {
    /// A mirrored tip grows to the right of its point, any other to the left.
    bool mirrored;
    /// The point counts from the entrance's top right corner instead of its bottom left.
    bool fromTopRight;
    Vec2 point;
};

/// In the order of `Treatment`.
constexpr std::array<TipPlace, 7> kTipPlaces{{
    {true, true, {-30, 0}},
    {false, false, {13.6, 110.3}},
    {false, true, {-30, 5}},
    {true, false, {136.7, 128.2}},
    {true, false, {202.2, 269.8}},
    {true, true, {-50, 5}},
    {false, false, {80, 150}},
}};

} // namespace

S_baseSecondaryEntrance::S_baseSecondaryEntrance(const Params& params)
    : StaticNode(params), _secondIndex(params.integer("secondIndex", 1)), _isEntrance(params.flag("isEntrance")) {
    _categoryName = "s_baseSecondaryEntrance";
    // Must come before `pictureNamed`, which builds its path from `_secondName`.
    _secondName = SecondManage::getLayerNameByIndex(_secondIndex);
    _imgName = pictureNamed("1");
    _ignoreTouch = !_isEntrance;
}

Params S_baseSecondaryEntrance::activeFor(Treatment treatment, const Params& params) {
    // Sets both params itself, so a subclass that uses this is an entrance whatever the layout
    // says.
    return params.with("secondIndex", treatment).with("isEntrance", true);
}

std::string S_baseSecondaryEntrance::pictureNamed(std::string_view name) const {
    return "hospital/static/entrance/" + _secondName + "/" + std::string(name) + ".png";
}

void S_baseSecondaryEntrance::loadGuide() {
    if (!_isEntrance) return;
    Sprite& glow = D::img(pictureNamed("2")).to(*this).p(centre());
    glow.cycle({A::fadeTo(kBreathSeconds, kFaintestGlow), A::fadeTo(kBreathSeconds, 255)});
    loadTaskTip();
    openTip();
    SecondManage::get().insertSecondaryEntranceList(*this);
}

void S_baseSecondaryEntrance::loadTaskTip() {
    if (_tip) return;
    // `_secondIndex` counts from 1 and the table from 0. `at` throws for an index outside 1 to 7.
    const TipPlace& place = kTipPlaces.at(_secondIndex - 1);
    // For index 1 on an entrance 200 wide and 150 high, {-30, 0} from the top right gives (170,
    // 150).
    const Vec2 position = place.point + (place.fromTopRight ? Vec2{cw(), ch()} : Vec2{});
    _tip = LifeTool::loadUI<S_entranceTip>({{"position", position}, {"z", 1}}, *this);
    // The anchor is the bottom corner nearest the entrance point, so the tip grows out of that
    // point. It starts hidden at scale 0 for `openTip`.
    _tip->flipX(place.mirrored).anchor(place.mirrored ? 0 : 1, 0).hide().scale(0);
}

void S_baseSecondaryEntrance::openTip() {
    _openTip = true;
    _tip->stopAllActions();
    // Breathing starts after the pop has reached scale 1, so the two do not scale the tip at once.
    _tip->show().line({A::easing(A::backOut, A::scaleTo(kTipPopSeconds, 1)), A::fn([this] { breathAct(); })});
}

void S_baseSecondaryEntrance::breathAct() {
    _tipBreath.replace(_tip->cycle({A::scaleTo(kBreathSeconds, 1.1), A::scaleTo(kBreathSeconds, 0.9)}));
}

void S_baseSecondaryEntrance::updateStatus(bool isInit) {
    // A demand is shown only when some role is assigned to this treatment.
    if (_isEntrance && SecondManage::get().getRoleNameBySecondName(_secondName)) senMessageDemand(isInit);
}

bool S_baseSecondaryEntrance::onTouchBegan2(const Touch&) {
    // Refuses the tap while `_fingerNum` is above zero or an earlier tap is still on its way into
    // the layer.
    if (LifeTool::_fingerNum() > 0 || _isTouch) return false;
    _isTouch = true;
    mainLayer().contorLifeTouch(true);
    eventStats::recordrtvwkp004(_secondName);
    line({squashStep(1, {{1, 0.98}, {1, 1.02}}, kSquashSeconds), A::fn([this] {
              mainLayer().closeTouchAll();
              SecondManage::get().enterSecondLayer(_secondName);
              _isTouch = false;
          })});
    return true;
}

} // namespace kelvora::hospital
