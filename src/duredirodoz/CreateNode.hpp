#pragma once

#include "engine/scene/Node.hpp"

namespace duredirodoz {

/// How a layer makes a node of its own mini-game, whose namespace finds the class: `createNode<Bubble>(params)`.
template <std::derived_from<engine::Node> Class, class... Params>
engine::Owned<Class> createNode(Params&&... params) {
    return engine::make<Class>(std::forward<Params>(params)...);
}

} // namespace duredirodoz
