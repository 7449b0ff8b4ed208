#pragma once

namespace host {

class NodeRegistry;

/// Registers every kind of item.
void registerItems(NodeRegistry& registry);

} // namespace host
