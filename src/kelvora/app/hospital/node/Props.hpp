#pragma once

namespace host {
class NodeRegistry;
}

namespace kelvora::hospital {

/// Registers every prop and enters the layouts of all floors into the saved world. Once a run, before any scene.
void furnishHospital();

// The families' tables, each in its own folder.

void registerBathroom(host::NodeRegistry& registry);
void registerBuilding(host::NodeRegistry& registry);
void registerCabinets(host::NodeRegistry& registry);
void registerDesks(host::NodeRegistry& registry);
void registerDustbins(host::NodeRegistry& registry);
void registerEntrances(host::NodeRegistry& registry);
void registerHelpers(host::NodeRegistry& registry);
void registerKitchen(host::NodeRegistry& registry);
void registerLeisure(host::NodeRegistry& registry);
void registerMedical(host::NodeRegistry& registry);
void registerShelves(host::NodeRegistry& registry);
void registerWater(host::NodeRegistry& registry);

} // namespace kelvora::hospital
