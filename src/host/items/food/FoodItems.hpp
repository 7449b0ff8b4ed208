#pragma once

namespace host {

class NodeRegistry;

/// Registers food, packaged food and crockery.
void registerFood(NodeRegistry& registry);

} // namespace host
