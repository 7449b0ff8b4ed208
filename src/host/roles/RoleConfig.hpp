#pragma once

#include "host/life/LayoutEntry.hpp"

namespace host {

class NodeRegistry;

/// The record of every character: its class, the params `name` and `skinColor`, and its own clothes as its child.
const std::vector<LayoutEntry>& RoleConfig();

/// The record of the character of that name, or null.
const LayoutEntry* findRoleConfig(std::string_view name);

/// Registers "R_baby", "R_child", "R_adult" and "R_kv".
void registerRoles(NodeRegistry& registry);

} // namespace host
