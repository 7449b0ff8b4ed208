/*
 * Combines a bone's rest values with a movement's tracks and applies the result to the node, whose
 * child sprite carries the picture. Displays are indices into the rest data's list of pictures.
 */
#include "engine/skeleton/Bone.hpp"

namespace engine {

Bone::Bone(BoneData rest) : _rest(std::move(rest)) {
    cascadeOpacity(true).z(_rest.z);
    _display = make<Sprite>().to(*this).anchor(_rest.anchor);
    // Empty tracks yield the rest values, so the bone stands in its rest pose before any movement
    // plays.
    pose({}, 0, false);
}

void Bone::addDisplay(const std::string& picture, int index) {
    if (index < 0) throw std::invalid_argument("the displays of a bone are counted from 0");
    if (index >= std::ssize(_rest.pictures)) _rest.pictures.resize(index + 1);
    _rest.pictures[index] = picture;
    if (index == _rest.display) showDisplay(index);
}

void Bone::changeDisplay(int index) {
    _rest.display = index;
    showDisplay(index);
}

void Bone::change(const std::string& picture) {
    _rest.display = std::max(_rest.display, 0);
    addDisplay(picture, _rest.display);
}

Sprite* Bone::displayNode() const {
    return _display->picture() && _display->visible() ? _display.get() : nullptr;
}

void Bone::pose(const Movement::BoneTracks& tracks, double time, bool smooth) {
    // Moves and rotations add to the rest values and scales multiply them, while an opacity track
    // replaces the rest opacity.
    const Vec2 factor = tracks.scale.blended(time, smooth, {1, 1});
    p(_rest.position + tracks.move.blended(time, smooth, {}));
    rotate(_rest.rotation + tracks.rotate.blended(time, smooth, {}).x);
    scale(_rest.scale.x * factor.x, _rest.scale.y * factor.y);
    opacity(tracks.opacity.blended(time, smooth, {_rest.opacity, 0}).x);
    showDisplay(static_cast<int>(tracks.display.held(time).value_or(_rest.display)));
}

void Bone::showDisplay(int index) {
    std::string_view path;
    // An index outside the list, such as -1, leaves the path empty and so clears the sprite.
    if (index >= 0 && index < std::ssize(_rest.pictures)) path = _rest.pictures[index];
    if (path != _display->image()) _display->display(path);
}

} // namespace engine
