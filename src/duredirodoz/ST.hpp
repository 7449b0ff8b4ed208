#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Values by key, kept across runs. A key that is unset, or holds another kind of value, reads as nothing.
namespace duredirodoz::ST {

using List = std::vector<std::string>;
using Map = std::map<std::string, std::string>;

template <class T>
concept Table = std::same_as<T, List> || std::same_as<T, Map>;

/// The table of the save file that holds the values, each as JSON.
inline constexpr const char* kSaveTable = "storage";

std::optional<std::string> getString(const std::string& key);
void setString(const std::string& key, const std::string& text);

std::optional<double> getNumber(const std::string& key);
void setNumber(const std::string& key, double number);

/// Tables are read and stored whole: `ST::getTable<ST::List>("QUEUE")`.
template <Table T>
std::optional<T> getTable(const std::string& key);
void setTable(const std::string& key, const List& list);
void setTable(const std::string& key, const Map& map);

} // namespace duredirodoz::ST
