#pragma once

#include <string>
#include <string_view>

/// Text. Only the letters A to Z change their case.
namespace duredirodoz::S {

std::string lower(std::string_view text);
std::string lowerFirst(std::string_view text);

} // namespace duredirodoz::S
