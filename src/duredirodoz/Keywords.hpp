#pragma once

#include "duredirodoz/A.hpp"

#include <optional>
#include <string_view>
#include <variant>

/// Steps and curves by keyword, in any letter case: `A::step("easing", "BACKOUT", A::step("moveto", 0.2, point))`.
/// They resolve to the typed builders. An unknown word, or parameters that do not fit it, throw std::invalid_argument.
namespace duredirodoz::A {

using Parameter = std::variant<double, Vec2, std::string, std::vector<std::string>, Callback, Step, Steps>;

/// The parameter is the period of an elastic curve, or the rate of "in" and "out".
Curve curve(std::string_view name, std::optional<double> parameter = {});

Step stepFrom(std::string_view keyword, const std::vector<Parameter>& parameters);

template <class... Values>
Step step(std::string_view keyword, Values... values) {
    [[maybe_unused]] const auto parameter = []<class Value>(Value value) -> Parameter {
        if constexpr (Number<Value>)
            return static_cast<double>(value);
        else
            return value;
    };
    return stepFrom(keyword, {parameter(std::move(values))...});
}

} // namespace duredirodoz::A
