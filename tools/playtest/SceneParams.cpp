/*
 * Converts the JSON that follows a scene's name into the parameter struct for that scene, wrapped
 * in std::any. The hospital has a struct of its own, and all other scene names share the second
 * one. Keys that are absent keep the struct's defaults, while an unknown key or a value of the
 * wrong type throws.
 */
#include "SceneParams.hpp"

#include "kelvora/com/SecondManage.hpp"

#include <nlohmann/json.hpp>

namespace playtest {
namespace {

using nlohmann::json;

engine::Vec2 pointOf(const json& pair) {
    // at() throws when a coordinate is missing, whereas further elements are ignored.
    return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

[[noreturn]] void refuse(const std::string& key) {
    // Unknown keys are refused so that a misspelt one does not pass unnoticed.
    throw std::invalid_argument("the scene has no parameter '" + key + "'");
}

host::LayoutEntry& patientNamed(const std::string& name) {
    auto& patients = kelvora::SecondManage::get().SECOND_ROLES_CONFIG;
    const auto found = patients.find(name);
    if (found == patients.end()) throw std::invalid_argument("there is no patient '" + name + "'");
    // A reference into the config, not a copy, because secondParams() stores its address in
    // roleInfo.
    return found->second;
}

kelvora::HospitalSceneParams hospitalParams(const json::object_t& given) {
    kelvora::HospitalSceneParams params;
    for (const auto& [key, value] : given) {
        if (key == "nowIndex") {
            params.nowIndex = value.get<int>();
        } else if (key == "nowBgPoint") {
            params.nowBgPoint = pointOf(value);
        } else if (key == "finishSecondName") {
            params.finishSecondName = value.get<std::string>();
        } else {
            refuse(key);
        }
    }
    return params;
}

kelvora::SecondSceneParams secondParams(const json::object_t& given) {
    kelvora::SecondSceneParams params;
    for (const auto& [key, value] : given) {
        if (key == "rootNodePoint") {
            params.rootNodePoint = pointOf(value);
        } else if (key == "floorIndex") {
            params.floorIndex = value.get<int>();
        } else if (key == "roleInfo") {
            params.roleInfo = &patientNamed(value.get<std::string>());
        } else if (key == "stageIndex") {
            params.stageIndex = value.get<int>();
        } else if (key == "medicineList") {
            params.medicineList = value.get<kelvora::MedicineList>();
        } else {
            refuse(key);
        }
    }
    return params;
}

} // namespace

std::any sceneParams(const std::string& scene, const std::string& text) {
    // Gives an any without a value, unlike "{}", which gives a struct with its defaults.
    if (text.empty()) return {};
    // Valid JSON that is not an object, such as [1], throws here.
    const auto given = json::parse(text).get<json::object_t>();
    if (scene == "hospital") return hospitalParams(given);
    return secondParams(given);
}

} // namespace playtest
