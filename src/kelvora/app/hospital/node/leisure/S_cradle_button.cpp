/*
 * Plays a key's note on touch and shows its pressed picture until the touch ends.
 */
#include "kelvora/app/hospital/node/leisure/S_cradle_button.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {

S_cradle_button::S_cradle_button(const Params& params) : StaticNode(params) {
    _categoryName = TAG;
    _imgName = picture(false);
    _ignoreDetect = true;
}

std::string S_cradle_button::picture(bool pressed) const {
    return "hospital/dynamic/cradle/button/" + std::to_string(_tag) + (pressed ? "_2.png" : "_1.png");
}

bool S_cradle_button::onTouchBegan2(const Touch&) {
    // The sound's number is one above the tag: key 1 plays `sfx29804002` and key 8 `sfx29804009`.
    // A tag of 9 would make the name a digit longer.
    soundEffect::playEffect("sfx2980400" + std::to_string(_tag + 1));
    display(picture(true));
    return true;
}

void S_cradle_button::onTouchEnded2(const Touch&) {
    display(picture(false));
}

} // namespace kelvora::hospital
