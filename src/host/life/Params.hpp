#pragma once

#include "engine/base/Geometry.hpp"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace duredirodoz {
using namespace engine;
}

namespace host {

using namespace duredirodoz;

/// The parameters of a layout entry or a saved record: JSON at the boundary, read through checked getters. A key
/// that is absent, of another kind or not a sane number reads as the fallback. Points and sizes are [x, y].
class Params {
    struct Json;

public:
    /// Anything that can be stored under a key. `nullptr` takes the key away.
    class Value {
    public:
        Value(std::nullptr_t);
        Value(bool flag);
        Value(int number);
        Value(double number);
        Value(const char* text);
        Value(const std::string& text);
        Value(Vec2 point);
        Value(Size size);
        Value(const std::vector<int>& numbers);
        Value(const std::vector<double>& numbers);
        Value(const Params& record);
        template <class Enum>
        requires std::is_enum_v<Enum> Value(Enum code) : Value(static_cast<int>(code)) {}

    private:
        friend class Params;
        std::shared_ptr<const Json> _json;
    };

    Params();
    Params(std::initializer_list<std::pair<const char*, Value>> fields);

    /// Nothing unless the text is a JSON object.
    static std::optional<Params> parse(std::string_view text);
    std::string dump() const;

    bool has(std::string_view key) const;
    bool flag(std::string_view key, bool fallback = false) const;
    int integer(std::string_view key, int fallback = 0) const;
    double number(std::string_view key, double fallback = 0) const;
    std::optional<double> findNumber(std::string_view key) const;
    /// A whole number reads as its digits, since names such as "9" are often written bare.
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    Vec2 point(std::string_view key, Vec2 fallback = {}) const;
    std::optional<Vec2> findPoint(std::string_view key) const;
    Size size(std::string_view key, Size fallback = {}) const;

    /// Lists leave out the elements of another kind.
    std::vector<double> numbers(std::string_view key) const;
    std::vector<Vec2> points(std::string_view key) const;
    std::vector<Params> records(std::string_view key) const;
    Params record(std::string_view key) const;

    Params& set(std::string_view key, const Value& value);
    /// Takes over every key of `other`.
    Params& merge(const Params& other);
    /// A copy with one key changed: `StaticNode(params.with("secondIndex", 4))`.
    Params with(std::string_view key, const Value& value) const { return Params(*this).set(key, value); }

    /// A copy in which every key that is of another kind than in `model` has the model's value.
    Params withKindsOf(const Params& model) const;

    bool operator==(const Params& other) const;

private:
    explicit Params(Json json);

    /// Shared between copies, and replaced rather than changed.
    std::shared_ptr<const Json> _json;
};

} // namespace host
