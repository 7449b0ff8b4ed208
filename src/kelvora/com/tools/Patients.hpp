#pragma once

#include "engine/base/Installed.hpp"
#include <map>
#include <optional>
#include <string>

namespace kelvora::DispensaryTools {

/// A round of patients. Whoever runs one keeps this alive; the toolkit only reads it.
struct PatientRound : engine::Installed<PatientRound> {
    PatientRound() = default;

    /// For each patient's index, whether the patient is finished.
    std::map<int, bool> FINISH_COUNT_TABLE;
    std::optional<int> SECONDSELECT_HEAD_INDEX;
};

/// The department's patient number `id`, counted from 1.
std::optional<std::string> getPatientName(int id, const std::string& department);
/// How many patients still wait; nothing without a round.
std::optional<int> remainderPatient();
/// Whether that patient, or else the round's current one, is the last who waits, whatever the department.
bool judgeFinishPatient(const std::string& departmentId = {}, std::optional<int> currentId = {});

} // namespace kelvora::DispensaryTools
