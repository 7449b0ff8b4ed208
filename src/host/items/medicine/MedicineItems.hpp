/*
 * Declares the call that enters the medicine items in a registry.
 */
#pragma once

namespace host {

class NodeRegistry;

void registerMedicineItems(NodeRegistry& registry);

} // namespace host
