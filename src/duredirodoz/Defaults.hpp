#pragma once

#include <functional>
#include <optional>
#include <type_traits>

namespace duredirodoz {

/// The value, or `fallback` when there is none.
template <class Value>
Value ifnil(const std::optional<Value>& value, std::type_identity_t<Value> fallback) {
    return value.value_or(std::move(fallback));
}

/// Whether a callback was given.
template <class Signature>
bool isfunction(const std::function<Signature>& callback) {
    return static_cast<bool>(callback);
}

} // namespace duredirodoz
