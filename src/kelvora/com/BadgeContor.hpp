#pragma once

#include "engine/base/Installed.hpp"

namespace kelvora {

class BadgeUi;

/// Counts the badges, one for every finished mini-game, and shows each award in the hospital.
class BadgeContor : public engine::Installed<BadgeContor> {
public:
    static constexpr const char* kAmountKey = "BADGE_AMOUNT";

    BadgeContor() = default;

    void onGetBadge();
    BadgeUi& createBadgeUi();

    int BADGE_AMOUNT() const { return _amount; }
    void saveBadgeAmount(int count);

private:
    int _amount = 0;
};

} // namespace kelvora
