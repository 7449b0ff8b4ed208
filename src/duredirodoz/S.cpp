/*
 * Lowers ASCII letters without regard to the locale.
 */
#include "duredirodoz/S.hpp"

namespace duredirodoz::S {
namespace {

constexpr char kCaseGap = 'a' - 'A';

} // namespace

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& letter : result)
        if (letter >= 'A' && letter <= 'Z') letter += kCaseGap;
    return result;
}

std::string lowerFirst(std::string_view text) {
    // Empty text is handled apart, because substr(1) on it would throw. "BackOut" becomes
    // "backOut".
    return text.empty() ? std::string() : lower(text.substr(0, 1)).append(text.substr(1));
}

} // namespace duredirodoz::S
