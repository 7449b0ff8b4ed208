/*
 * Declares the call that adds the bath items to a registry.
 */
#pragma once

namespace host {

class NodeRegistry;

void registerBathItems(NodeRegistry& registry);

} // namespace host
