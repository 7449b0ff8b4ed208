#include "kelvora/com/BadgeContor.hpp"

#include "duredirodoz/ST.hpp"
#include "host/life/LifeTool.hpp"
#include "kelvora/com/BadgeUi.hpp"

namespace kelvora {

using namespace host;

namespace {

constexpr double kPanelZ = 99999;

} // namespace

void BadgeContor::onGetBadge() {
    createBadgeUi().getBadgeEvent();
}

BadgeUi& BadgeContor::createBadgeUi() {
    return make<BadgeUi>().to(LifeTool::mainLayer(), kPanelZ);
}

void BadgeContor::saveBadgeAmount(int count) {
    _amount = count;
    ST::setNumber(kAmountKey, count);
}

} // namespace kelvora
