/*
 * Turns a colour number into a picture name when the glass is built and again at each change.
 */
#include "host/items/medical/LabGlass.hpp"

#include "host/life/LifeTool.hpp"

namespace host {

LabGlass::LabGlass(const Params& params, const std::string& kind)
    : DynamicNode(params), _folder("hospital/dynamic/" + kind + "/") {
    _categoryName = "d_" + kind;
    setColorIndex(params.integer("color", 1));
}

void LabGlass::changeColor1(int index) {
    setColorIndex(index);
    display(_imgName);
    // What is saved is the clamped number, so 9 is stored as 6.
    LifeTool::saveNodeInfo(*this, "color", _colorIndex);
}

void LabGlass::setColorIndex(int index) {
    // Numbers count from 1: 0 gives red, and the index below stays inside the table.
    _colorIndex = std::clamp(index, 1, static_cast<int>(_colorTab.size()));
    _imgName = _folder + _colorTab[_colorIndex - 1] + ".png";
}

} // namespace host
