/*
 * Loads the hospital's stored state and writes a default for each missing key. The queues and the
 * badges go to their keepers; the demands, which `DemandBook` reads when it is built, only get an
 * empty table here.
 */
#include "kelvora/com/HospitalDataConfig.hpp"

#include "kelvora/com/BadgeContor.hpp"
#include "kelvora/com/SecondManage.hpp"

#include <limits>

namespace kelvora {
namespace {

namespace ST = duredirodoz::ST;

/// Leaves room for the next badge.
constexpr double kMostBadges = std::numeric_limits<int>::max() - 1;

ST::List storedList(const char* key) {
    return ST::getTable<ST::List>(key).value_or(ST::List{});
}

} // namespace

void HospitalDataConfig() {
    SecondManage& manage = SecondManage::get();
    manage.saveAwaitDemandList(storedList(DemandBook::kAwaitDemandListKey));
    if (!ST::getTable<ST::Map>(DemandBook::kDemandListKey)) ST::setTable(DemandBook::kDemandListKey, ST::Map{});
    manage.saveAwaitDemanderList(storedList(DemandBook::kAwaitDemanderListKey));
    if (!ST::getString(kFirstGuideKey)) ST::setString(kFirstGuideKey, "1");

    // Clamped while still a double, since casting a value beyond int's range is undefined.
    const double badges = ST::getNumber(BadgeContor::kAmountKey).value_or(0);
    BadgeContor::get().saveBadgeAmount(static_cast<int>(std::clamp(badges, 0.0, kMostBadges)));

    manage.IS_SECOND_BACK = false;
    // Filled only while empty, so what games wrote into it survives.
    if (manage.SECOND_ROLES_CONFIG.empty()) manage.initRoleConfig();
}

} // namespace kelvora
