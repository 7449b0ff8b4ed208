#pragma once

#include <map>
#include <ostream>
#include <string>

namespace soak {

/// What a trial has found wrong, and how much it has done.
struct Findings {
    /// Each fault once, with the circumstances in which it was first seen.
    std::map<std::string, std::string> faults;
    std::map<std::string, double> figures;
    /// Goes with every fault that is noted from now on.
    std::string circumstances;

    void note(const std::string& fault, const std::string& detail = {}) {
        faults.try_emplace(fault, circumstances + (detail.empty() ? "" : "; " + detail));
    }

    friend std::ostream& operator<<(std::ostream& out, const Findings& findings) {
        for (const auto& [name, figure] : findings.figures) out << "  " << name << ": " << figure << '\n';
        for (const auto& [fault, detail] : findings.faults) out << "FAULT " << fault << " (" << detail << ")\n";
        return out;
    }
};

} // namespace soak
