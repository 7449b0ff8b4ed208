/*
 * Draws a picture cropped to a percentage. The setters store the picture and the clamped
 * percentage, and draw works out the visible rectangle from them afresh at each call.
 */
#include "engine/scene/ProgressBar.hpp"

#include "engine/render/Painter.hpp"
#include "engine/render/Picture.hpp"

namespace engine {

ProgressBar::ProgressBar(std::string_view path, const BarFill& fill) : _fill(fill) {
    anchor(0.5, 0.5);
    display(path);
}

ProgressBar& ProgressBar::display(std::string_view path) {
    _picture = PictureCatalog::get().picture(path);
    return _picture ? contentSize(_picture->size) : *this;
}

ProgressBar& ProgressBar::percentage(double percentage) {
    _percentage = std::clamp(percentage, 0.0, 100.0);
    return *this;
}

void ProgressBar::draw(Painter& painter, const DrawState& state) {
    if (!_picture) return;
    const Size whole = _picture->size;
    const double missing = 1 - _percentage / 100;
    // At 25 percent of a picture 200 wide, with changeRate {1, 0}, hidden is 150 wide and 50
    // remain shown, starting at 0 for a midpoint x of 0 and at 150 for 1.
    const Size hidden{whole.w * missing * _fill.changeRate.x, whole.h * missing * _fill.changeRate.y};
    const Rect shown{hidden.w * _fill.midpoint.x, hidden.h * _fill.midpoint.y, whole.w - hidden.w, whole.h - hidden.h};
    painter.picture(*_picture, shown, state.transform, {color(), state.alpha});
}

} // namespace engine
