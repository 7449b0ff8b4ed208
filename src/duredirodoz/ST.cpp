/*
 * Keeps each value as JSON text in one table of the save file; the typed getters and setters all
 * go through load and store.
 */
#include "duredirodoz/ST.hpp"

#include "duredirodoz/storage/SaveFile.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace duredirodoz::ST {
namespace {

using nlohmann::json;

/// Up to here a double holds every whole number.
constexpr double kLargestWhole = 0x1p53;

template <class T>
std::optional<T> load(const std::string& key) {
    const auto text = SaveFile::get().text(kSaveTable, key);
    if (!text) return std::nullopt;
    // Text that is not JSON and JSON of another type both throw here, and both read as no value.
    try {
        return json::parse(*text).get<T>();
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

// Text must be valid UTF-8, or dump throws.
void store(const std::string& key, const json& value) {
    SaveFile::get().put(kSaveTable, key, value.dump());
}

} // namespace

std::optional<std::string> getString(const std::string& key) {
    return load<std::string>(key);
}

void setString(const std::string& key, const std::string& text) {
    store(key, text);
}

std::optional<double> getNumber(const std::string& key) {
    return load<double>(key);
}

void setNumber(const std::string& key, double number) {
    // Whole numbers are written as integers, 3 and not 3.0. NaN and infinity fail the test and are
    // dumped as null, which reads back as nothing.
    const bool whole = std::abs(number) <= kLargestWhole && number == std::trunc(number);
    store(key, whole ? json(static_cast<std::int64_t>(number)) : json(number));
}

template <Table T>
std::optional<T> getTable(const std::string& key) {
    return load<T>(key);
}
// The template's body is in this source alone, so both kinds are instantiated here for others to
// link.
template std::optional<List> getTable<List>(const std::string& key);
template std::optional<Map> getTable<Map>(const std::string& key);

void setTable(const std::string& key, const List& list) {
    store(key, list);
}

void setTable(const std::string& key, const Map& map) {
    store(key, map);
}

} // namespace duredirodoz::ST
