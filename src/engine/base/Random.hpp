#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A small generator (SplitMix64) whose draws depend on the seed alone, whatever the standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// A whole number between the bounds, both included.
    int integer(int low, int high) {
        if (low > high) std::swap(low, high);
        const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
    }

    double real(double low = 0, double high = 1) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
    }

    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[integer(0, last)]);
        }
    }

private:
    std::uint64_t _state;
};

} // namespace engine
