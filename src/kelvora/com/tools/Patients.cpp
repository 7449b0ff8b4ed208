/*
 * Looks up patients' names, and judges from the installed round how many patients still wait.
 */
#include "kelvora/com/tools/Patients.hpp"

#include <algorithm>
#include <vector>

namespace kelvora::DispensaryTools {

std::optional<std::string> getPatientName(int id, const std::string& department) {
    static const std::map<std::string, std::vector<std::string>> names{
        {"nat", {"pip", "luna"}},
        {"eye", {"milo", "tess"}},
        {"pharmacy", {"otto", "nia", "finn"}},
        {"internal", {"ada", "remy"}},
        {"dental", {"bo", "ivy", "kai", "zoe", "max"}},
    };
    const auto found = names.find(department);
    // The department is checked first, so the list is read only when there is one. For "dental", 5
    // gives the last name, while 0 and 6 give nothing.
    if (found == names.end() || id < 1 || id > std::ssize(found->second)) return std::nullopt;
    return found->second[id - 1];
}

std::optional<int> remainderPatient() {
    const auto* round = PatientRound::find();
    if (!round) return std::nullopt;
    return std::ranges::count_if(round->FINISH_COUNT_TABLE, [](const auto& patient) { return !patient.second; });
}

bool judgeFinishPatient(const std::string&, std::optional<int> currentId) {
    // Without a round the empty optional differs from 1 as well, so `get` below is reached only
    // when a round exists.
    if (remainderPatient() != 1) return false;
    const auto& round = PatientRound::get();
    if (!currentId) currentId = round.SECONDSELECT_HEAD_INDEX;
    return currentId && round.FINISH_COUNT_TABLE.contains(*currentId) && !round.FINISH_COUNT_TABLE.at(*currentId);
}

} // namespace kelvora::DispensaryTools
