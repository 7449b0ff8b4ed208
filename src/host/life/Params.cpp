/*
 * Reads and changes JSON objects without letting damaged data throw or spread. Getters look a key
 * up through `Json::at` and pass the value to a converter that yields nothing for the wrong kind,
 * upon which the fallback is used. Changes are made on a full copy, which then replaces the shared
 * pointer, so other `Params` that shared the old object keep what they had.
 */
#include "host/life/Params.hpp"

#include <nlohmann/json.hpp>

namespace host {

using nlohmann::json;

struct Params::Json {
    json value;

    // A missing key reads as a shared null, so getters need no separate case for it. The reference
    // otherwise points into this object and must not outlive it.
    const json& at(std::string_view key) const {
        static const json absent;
        const auto found = value.find(key);
        return found == value.end() ? absent : *found;
    }
    static std::shared_ptr<const Json> of(json value) { return std::make_shared<const Json>(Json{std::move(value)}); }
};

namespace {

/// No number of the game comes near this; beyond it lies only damage, and arithmetic that overflows.
constexpr double kLargest = 1e8;
// Anything nested deeper is dropped while parsing and the rest is kept, which bounds the recursion
// when parsed data is compared or written out.
constexpr int kDeepest = 32;

// The comparison is negated so that NaN, which compares false with everything, is rejected as
// well.
std::optional<double> toNumber(const json& value) {
    if (!value.is_number() || !(std::abs(value.get<double>()) <= kLargest)) return std::nullopt;
    return value.get<double>();
}

std::optional<Vec2> toPoint(const json& value) {
    if (!value.is_array() || value.size() != 2) return std::nullopt;
    const auto x = toNumber(value[0]);
    const auto y = toNumber(value[1]);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

// Numbers come first because the library gives 3, -3 and 3.0 three different types, though all are
// one kind here. List elements are held against the model's first one and the length is free: for
// the model [1, 2], [5] fits and [5, "a"] does not. Objects are not compared inside.
bool isSameKind(const json& value, const json& model) {
    if (model.is_number()) return toNumber(value).has_value();
    if (value.type() != model.type()) return false;
    if (!model.is_array() || model.empty()) return true;
    return std::ranges::all_of(value, [&](const json& element) { return isSameKind(element, model.front()); });
}

// Skipped elements leave no gap, so later ones move up: [1, "a", 3] becomes 1, 3.
template <class Convert>
auto toList(const json& value, Convert convert) {
    std::vector<typename decltype(convert(value))::value_type> list;
    if (!value.is_array()) return list;
    for (const json& element : value) {
        if (auto converted = convert(element)) list.push_back(std::move(*converted));
    }
    return list;
}

} // namespace

Params::Value::Value(std::nullptr_t) : _json(Json::of(nullptr)) {}
Params::Value::Value(bool flag) : _json(Json::of(flag)) {}
Params::Value::Value(int number) : _json(Json::of(number)) {}
Params::Value::Value(double number) : _json(Json::of(number)) {}
// Without this overload a literal would turn into a bool, which the language prefers to building a
// std::string.
Params::Value::Value(const char* text) : _json(Json::of(text)) {}
Params::Value::Value(const std::string& text) : _json(Json::of(text)) {}
Params::Value::Value(Vec2 point) : _json(Json::of(json::array({point.x, point.y}))) {}
Params::Value::Value(Size size) : Value(Vec2{size.w, size.h}) {}
Params::Value::Value(const std::vector<int>& numbers) : _json(Json::of(numbers)) {}
Params::Value::Value(const std::vector<double>& numbers) : _json(Json::of(numbers)) {}
// Shares the record's JSON, which is never changed in place.
Params::Value::Value(const Params& record) : _json(record._json) {}

Params::Params() : _json(Json::of(json::object())) {}

Params::Params(Json json) : _json(Json::of(std::move(json.value))) {}

// Fields are set in order, so the last of a repeated key counts.
Params::Params(std::initializer_list<std::pair<const char*, Value>> fields) : Params() {
    for (const auto& [key, value] : fields) set(key, value);
}

// With exceptions off, malformed text comes back as a discarded value, which is no object either.
std::optional<Params> Params::parse(std::string_view text) {
    const auto shallow = [](int depth, json::parse_event_t, json&) { return depth <= kDeepest; };
    json parsed = json::parse(text, shallow, false);
    if (!parsed.is_object()) return std::nullopt;
    return Params(Json{std::move(parsed)});
}

std::string Params::dump() const {
    // Bytes that are not valid UTF-8 are written as the replacement character, where the default
    // would throw.
    return _json->value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A value of the wrong kind still counts as present, even though its getter returns the fallback.
bool Params::has(std::string_view key) const {
    return !_json->at(key).is_null();
}

bool Params::flag(std::string_view key, bool fallback) const {
    const json& value = _json->at(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

int Params::integer(std::string_view key, int fallback) const {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The limit in `toNumber` keeps
    // the stored number within an int.
    return static_cast<int>(std::lround(number(key, fallback)));
}

double Params::number(std::string_view key, double fallback) const {
    return findNumber(key).value_or(fallback);
}

std::optional<double> Params::findNumber(std::string_view key) const {
    return toNumber(_json->at(key));
}

std::string Params::text(std::string_view key, std::string_view fallback) const {
    const json& value = _json->at(key);
    // 9 reads as "9", but 9.5 gives the fallback.
    if (value.is_number_integer()) return value.dump();
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

Vec2 Params::point(std::string_view key, Vec2 fallback) const {
    return findPoint(key).value_or(fallback);
}

std::optional<Vec2> Params::findPoint(std::string_view key) const {
    return toPoint(_json->at(key));
}

// Both sides fall back together if either is unusable.
Size Params::size(std::string_view key, Size fallback) const {
    const Vec2 sides = point(key, {fallback.w, fallback.h});
    return {sides.x, sides.y};
}

std::vector<double> Params::numbers(std::string_view key) const {
    return toList(_json->at(key), toNumber);
}

std::vector<Vec2> Params::points(std::string_view key) const {
    return toList(_json->at(key), toPoint);
}

std::vector<Params> Params::records(std::string_view key) const {
    return toList(_json->at(key), [](const json& value) {
        return value.is_object() ? std::optional(Params(Json{value})) : std::nullopt;
    });
}

// The result stands on its own: a change to it reaches this object only when it is set back under
// the key.
Params Params::record(std::string_view key) const {
    const json& value = _json->at(key);
    return value.is_object() ? Params(Json{value}) : Params();
}

Params& Params::set(std::string_view key, const Value& value) {
    json changed = _json->value;
    if (value._json->value.is_null()) {
        changed.erase(std::string(key));
    } else {
        changed[std::string(key)] = value._json->value;
    }
    _json = Json::of(std::move(changed));
    return *this;
}

// Only the top level is merged: {"a": {"x": 1}} with {"a": {"y": 2}} becomes {"a": {"y": 2}}.
Params& Params::merge(const Params& other) {
    json changed = _json->value;
    changed.update(other._json->value);
    _json = Json::of(std::move(changed));
    return *this;
}

// Keys that only one side has are left alone: {"scale": "big", "x": 2} with the model {"scale": 1,
// "loc": 3} gives {"scale": 1, "x": 2}.
Params Params::withKindsOf(const Params& model) const {
    json changed = _json->value;
    for (const auto& [key, value] : model._json->value.items()) {
        if (changed.contains(key) && !isSameKind(changed[key], value)) changed[key] = value;
    }
    return Params(Json{std::move(changed)});
}

bool Params::operator==(const Params& other) const {
    // Copies that still share their JSON are equal without a look inside.
    return _json == other._json || _json->value == other._json->value;
}

} // namespace host
