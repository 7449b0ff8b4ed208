/*
 * Declares the call that adds the household items to a registry.
 */
#pragma once

namespace host {

class NodeRegistry;

void registerHouseholdItems(NodeRegistry& registry);

} // namespace host
