#include "kelvora/com/BadgeContor.hpp"

#include "duredirodoz/ST.hpp"
#include "host/life/LifeTool.hpp"
#include "kelvora/com/BadgeUi.hpp"
#include "kelvora/com/CurtainLayer.hpp"

namespace kelvora {

using namespace host;

namespace {

constexpr double kPanelZ = 99999;

} // namespace

void BadgeContor::onGetBadge() {
    const Ref<BadgeUi> panel = createBadgeUi();
    const auto award = [panel] {
        if (panel) panel->getBadgeEvent();
    };
    // A finish is handed over while the returning hospital still stands behind its curtain: the award waits until
    // it can be seen from its first frame.
    const auto curtains = LifeTool::mainLayer().getScene()->childrenOf<CurtainLayer>();
    curtains.empty() ? award() : curtains.front()->whenCurtainOpen(award);
}

BadgeUi& BadgeContor::createBadgeUi() {
    return make<BadgeUi>().to(LifeTool::mainLayer(), kPanelZ);
}

void BadgeContor::saveBadgeAmount(int count) {
    _amount = count;
    ST::setNumber(kAmountKey, count);
}

} // namespace kelvora
