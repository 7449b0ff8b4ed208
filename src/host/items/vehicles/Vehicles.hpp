#pragma once

#include "host/items/vehicles/Vehicle.hpp"

namespace host {

class NodeRegistry;

class D_wheelchair : public Vehicle {
public:
    static constexpr const char* TAG = "D_wheelchair";

    explicit D_wheelchair(const Params& params);
};

/// The patient lies on it, and rides with it into the ambulance.
class D_stretcher : public Vehicle {
public:
    static constexpr const char* TAG = "D_stretcher";

    explicit D_stretcher(const Params& params);
};

/// The canteen's trolley: two trays for dishes, of which the upper also bears a passenger.
class D_diningcar : public Vehicle {
public:
    static constexpr const char* TAG = "D_diningcar";

    explicit D_diningcar(const Params& params);
};

/// The ride-on floor sweeper, with a rack behind its seat.
class D_sweeper : public Vehicle {
public:
    static constexpr const char* TAG = "D_sweeper";

    explicit D_sweeper(const Params& params);
};

void registerVehicles(NodeRegistry& registry);

} // namespace host
