/*
 * Holds the small steps that cabinets and shelves share for adding pictures, stowing nodes and
 * letting them fall.
 */
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {

Sprite& fitPicture(Node& parent, const std::string& path, Vec2 anchor, Vec2 position, double z) {
    Sprite& picture = D::img(path).to(parent, z);
    picture.anchor(anchor).p(position);
    return picture;
}

Answer stow(const Drop& drop, Movable& node, const Landing& landing) {
    // Marked together with all that it carries, before it is placed.
    Tool::cascadeSetIgnoreDetect(node);
    return drop.place(landing);
}

void stowContents(LifeNode& prop) {
    for (Movable* held : prop.childrenOf<Movable>()) Tool::cascadeSetIgnoreDetect(*held);
}

Answer letFall(Movable& node) {
    node.placeFloor();
    return Answer::Handled;
}

double footY(const Movable& node) {
    // Taking off the scaled anchor offset makes nodes with different anchors comparable.
    return node.py() - node.anchorOffset(node.scale()).y;
}

} // namespace kelvora::hospital
