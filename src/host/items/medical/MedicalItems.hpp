/*
 * Declares the call that enters the medical items in a registry.
 */
#pragma once

namespace host {

class NodeRegistry;

void registerMedicalItems(NodeRegistry& registry);

} // namespace host
