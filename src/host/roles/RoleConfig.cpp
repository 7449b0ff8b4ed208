/*
 * Derives one layout record from each cast member, finds records by name, and registers the role
 * class for every category. Records and registration both take their class names from classOf, so
 * a record's class matches a registered one.
 */
#include "host/roles/RoleConfig.hpp"

#include "host/items/D_clothes.hpp"
#include "host/life/NodeRegistry.hpp"
#include "host/roles/Role.hpp"

namespace host {
namespace {

std::string classOf(RoleCategory category) {
    return "R_" + std::string(nameOf(category));
}

LayoutEntry recordOf(const CastMember& member) {
    return {classOf(member.category),
            {{"name", std::string(member.name)}, {"skinColor", std::string(nameOf(member.skin))}},
            {{D_clothes::TAG, {{"tag", member.outfit}}}}};
}

} // namespace

const std::vector<LayoutEntry>& RoleConfig() {
    // Built on the first call and then left unchanged, so pointers from findRoleConfig stay valid.
    static const std::vector<LayoutEntry> records = [] {
        std::vector<LayoutEntry> all;
        for (const CastMember& member : cast()) all.push_back(recordOf(member));
        return all;
    }();
    return records;
}

const LayoutEntry* findRoleConfig(std::string_view name) {
    const auto& records = RoleConfig();
    const auto found =
        std::ranges::find(records, name, [](const LayoutEntry& entry) { return entry.params.text("name"); });
    return found == records.end() ? nullptr : &*found;
}

void registerRoles(NodeRegistry& registry) {
    for (const RoleCategory category :
         {RoleCategory::Baby, RoleCategory::Child, RoleCategory::Adult, RoleCategory::Kv}) {
        // One class serves all the names; a role takes its category from the member that its
        // `name` param chooses.
        registry.addAs<Role>(classOf(category));
    }
}

} // namespace host
