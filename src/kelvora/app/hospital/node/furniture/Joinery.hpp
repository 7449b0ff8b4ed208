#pragma once

#include "host/life/Drop.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

// What cabinets, racks and shelves share.

inline constexpr Vec2 kByCorner{0, 0};
inline constexpr Vec2 kByFoot{0.5, 0};
inline constexpr Vec2 kByCentre{0.5, 0.5};
/// A cabinet's front is drawn over what lies in it.
inline constexpr double kCabinetFrontDepth = 999;

/// Adds a picture with its `anchor` at `position`.
Sprite& fitPicture(Node& parent, const std::string& path, Vec2 anchor, Vec2 position, double z);

/// Places the node, and lets nothing be stacked on it until it is picked up.
Answer stow(const Drop& drop, Movable& node, const Landing& landing = {});
/// The same for all that a prop holds when the floor is built.
void stowContents(LifeNode& prop);
/// Lets the node fall from where it was released.
Answer letFall(Movable& node);

/// The y of the node's bottom in its parent.
double footY(const Movable& node);

} // namespace kelvora::hospital
