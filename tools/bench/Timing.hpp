#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

/// In milliseconds.
inline double readClock(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double wallTime() {
    return readClock(CLOCK_MONOTONIC);
}

/// Counts only while this thread runs, so that other programs do not lengthen it.
inline double cpuTime() {
    return readClock(CLOCK_THREAD_CPUTIME_ID);
}

double timeOf(double (*clock)(), const auto& work) {
    const double start = clock();
    work();
    return clock() - start;
}

/// The value that this share of them lies below.
inline double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size())));
}

inline double median(const std::vector<double>& values) {
    return quantile(values, 0.5);
}

} // namespace bench
