#pragma once

#include "duredirodoz/T.hpp"

#include <vector>

/// Random whole numbers between two bounds, both included.
namespace duredirodoz::N {

inline int random(int low, int high) {
    return RD::number(low, high);
}

/// One that is not in `except`; when all of them are, any.
inline int randomExcept(int low, int high, const std::vector<int>& except) {
    std::vector<int> allowed;
    for (int number = low; number <= high; ++number)
        if (!T::hasValue(except, number)) allowed.push_back(number);
    return allowed.empty() ? random(low, high) : T::random(allowed);
}

} // namespace duredirodoz::N
