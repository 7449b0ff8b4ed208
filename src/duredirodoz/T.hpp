#pragma once

#include "duredirodoz/RD.hpp"

#include <algorithm>
#include <stdexcept>

/// Lists.
namespace duredirodoz::T {

template <class List, class Value>
bool hasValue(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Takes out the first element that equals `value`; the others keep their order. False when there is none.
template <class List, class Value>
bool removeOrder(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// One element, picked with equal chances.
template <class List>
auto random(const List& list) {
    if (std::empty(list)) throw std::logic_error("nothing can be picked from an empty list");
    return *std::next(std::begin(list), RD::number(0, static_cast<int>(std::size(list)) - 1));
}

/// Shuffles the whole list in place. Some callers pass a number after the list, which is taken as it is given: the
/// whole list is shuffled whatever it is.
template <class List>
void shuffle(List& list, [[maybe_unused]] int count = 0) {
    RD::generator().shuffle(list);
}

} // namespace duredirodoz::T
