#pragma once

#include "engine/scene/Sprite.hpp"

namespace kelvora::hospital {

/// One of the pictures that a prop is made of, with its centre on the point.
inline engine::Sprite& addPart(engine::Node& prop, std::string_view path, engine::Vec2 point, double z = 0) {
    return engine::make<engine::Sprite>(path).to(prop, z).p(point);
}

/// The same with its bottom centre on the point.
inline engine::Sprite& standPart(engine::Node& prop, std::string_view path, engine::Vec2 point, double z = 0) {
    return addPart(prop, path, point, z).anchor(0.5, 0);
}

} // namespace kelvora::hospital
