#pragma once

#include "engine/base/Geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace host {
struct LayoutEntry;
}

namespace kelvora {

/// Medicine ids, from 1 to 9.
using MedicineList = std::vector<int>;

/// What a mini-game's scene is entered with.
struct SecondSceneParams {
    /// The place of the hospital to come back to: where its world node stands, and the floor.
    std::optional<engine::Vec2> rootNodePoint{};
    std::optional<int> floorIndex{};
    /// The patient: an entry of `SECOND_ROLES_CONFIG` itself, so what a game writes into it lasts for the run.
    host::LayoutEntry* roleInfo = nullptr;
    int stageIndex = 1;
    /// Carried between the dispensary's two scenes.
    std::optional<MedicineList> medicineList{};
};

/// What the hospital is entered with; all of it is absent at the start of a run.
struct HospitalSceneParams {
    std::optional<int> nowIndex{};
    std::optional<engine::Vec2> nowBgPoint{};
    /// The mini-game that has just been played to its end.
    std::optional<std::string> finishSecondName{};
    /// It follows itself on a screen of another shape, and so needs no curtain.
    bool isRefit = false;
};

} // namespace kelvora
