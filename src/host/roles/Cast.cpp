/*
 * Holds the fixed table of characters and answers lookups in it. Callers get a view of the table
 * or a pointer into it, which stay valid for the whole run, so nothing is copied or owned.
 */
#include "host/roles/Cast.hpp"

#include <algorithm>

namespace host {
namespace {

using enum RoleCategory;
using enum Skin;

// Entries leave out trailing fields that keep their defaults: "6" has open eyes, a smile and no
// tail. The outfit is given separately because it need not match the name, as with "1", which has
// 41.
constexpr CastMember kCast[] = {
    {"9", Child, Yellow, 1, "lashes"},
    {"2", Child, Black, 2, "open", "cheery"},
    {"3", Child, White, 3, "open", "cheery"},
    {"4", Child, Black, 4, "lashes"},
    {"5", Child, White, 5, "lashes", "cheery"},
    {"6", Child, Yellow, 6},
    {"7", Child, Yellow, 7, "lashes"},
    {"8", Child, White, 8},
    // Grandmother, grandfather, father, mother
    {"10", Adult, White, 10, "lashes"},
    {"12", Adult, Black, 12},
    {"13", Adult, Yellow, 13},
    {"14", Adult, Black, 14, "lashes"},
    // Two doctors and two nurses, under names that never bring a demand
    {"1", Adult, White, 41, "lashes"},
    {"98", Adult, Black, 42},
    {"54", Adult, Yellow, 43, "lashes"},
    {"99", Adult, White, 44},
    // Rabbit, fox, dragon
    {"21", Kv, White, 21, "lashes", "snout"},
    {"22", Kv, Yellow, 22, "open", "snout", true},
    {"23", Kv, White, 23, "open", "cheery", true},
    {"31", Baby, White, 31, "open", "tooth"},
    {"32", Baby, Black, 32, "lashes"},
};

} // namespace

std::string_view nameOf(RoleCategory category) {
    // Indexed by the enum's value, so the order here must match `RoleCategory`; `Adult` is 2 and
    // gives "adult".
    constexpr std::string_view kNames[] = {"baby", "child", "adult", "kv"};
    return kNames[static_cast<int>(category)];
}

std::string_view nameOf(Skin skin) {
    // Follows the order of `Skin` in the same way.
    constexpr std::string_view kNames[] = {"white", "yellow", "black"};
    return kNames[static_cast<int>(skin)];
}

std::string CastMember::picture(std::string_view part) const {
    // For the character "21" and the part "head" this gives "cast/21/head.png".
    return std::string("cast/").append(name).append("/").append(part).append(".png");
}

std::span<const CastMember> cast() {
    return kCast;
}

const CastMember* findCastMember(std::string_view name) {
    // Compares whole names, so "2" does not find "21"; if a name stood twice, the first entry
    // would win.
    const auto* found = std::ranges::find(kCast, name, &CastMember::name);
    return found != std::end(kCast) ? found : nullptr;
}

} // namespace host
