/*
 * Turns a tap on one of two key areas into a step of the backrest. The tag picks the layout of the
 * areas, and the parent is looked up at each press, so on a parent that is no `S_check_bed` the
 * picture changes but nothing moves.
 */
#include "kelvora/app/hospital/node/medical/S_checkbedbutton.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/S_check_bed.hpp"

namespace kelvora::hospital {
namespace {

struct Spots {
    Rect up, down;
};
constexpr Spots kRemote{{18.8, -0.8, 30, 30}, {8.8, 28.2, 30, 30}};
constexpr Spots kPanel{{12.8, 7.2, 30, 30}, {45.5, 6.8, 30, 30}};

} // namespace

S_checkbedbutton::S_checkbedbutton(const Params& params)
    : StaticNode(params), _imgPre(params.text("imgPre", "hospital/3/static/checkbed/1/")) {
    _categoryName = "s_checkbedbutton";
    _imgName = _imgPre + "button1.png";
    _ignoreDetect = true;
}

bool S_checkbedbutton::onTouchBegan2(const Touch& touch) {
    const Spots& spots = _tag == 2 ? kPanel : kRemote;
    const Vec2 point = toLocal(touch.point);
    if (!spots.up.contains(point) && !spots.down.contains(point)) return false;
    // Up is tested first, so it wins where the two areas overlap.
    chairEvent(spots.up.contains(point) ? Key::Up : Key::Down);
    return true;
}

void S_checkbedbutton::chairEvent(Key key) {
    display(_imgPre + (key == Key::Up ? "button2.png" : "button1.png"));
    if (auto* bed = dynamic_cast<S_check_bed*>(parent())) key == Key::Up ? bed->chairup() : bed->chairdown();
}

} // namespace kelvora::hospital
