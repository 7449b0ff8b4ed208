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

template <class List>
void shuffle(List& list) {
    RD::generator().shuffle(list);
}

} // namespace duredirodoz::T
