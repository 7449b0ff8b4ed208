#pragma once

#include "engine/scene/Sprite.hpp"

namespace kelvora {

/// The counter that slides in at the right edge to take a new badge. It lives for one award.
class BadgeUi : public engine::Sprite {
public:
    BadgeUi();

    void onRender() override;

    /// The whole award, from the badge in the middle of the panel's parent until the panel has gone.
    void getBadgeEvent();
    /// Two digits: counts above 99 show as 99.
    void updateNum(int count);
    void enter(engine::Callback entered);
    void quit();

private:
    void loadDisplay();
    void loadNum();
    void takeIn(engine::Sprite& badge);

    /// The count before this award.
    const int _badgeAmount;
    /// Tens, then ones.
    std::array<engine::Ref<engine::Sprite>, 2> _numList;
};

} // namespace kelvora
