#pragma once

#include <span>
#include <string>
#include <string_view>

namespace host {

enum class RoleCategory { Baby, Child, Adult, Kv };
enum class Skin { White, Yellow, Black };

/// The words that records and layouts use: "baby", "child", "adult", "kv" and "white", "yellow", "black".
std::string_view nameOf(RoleCategory category);
std::string_view nameOf(Skin skin);

/// One character of the game.
struct CastMember {
    std::string_view name;
    RoleCategory category;
    Skin skin;
    /// The clothes tag of the character's own outfit.
    int outfit;
    /// The eyes and the mouth of the calm face, as their pictures are named.
    std::string_view eyes = "open";
    std::string_view mouth = "smile";
    bool hasTail = false;

    /// The path of one of the character's own pictures, such as "head".
    std::string picture(std::string_view part) const;
};

std::span<const CastMember> cast();

/// The character of that name, or null.
const CastMember* findCastMember(std::string_view name);

} // namespace host
