#pragma once

#include "kelvora/app/hospital/node/furniture/cabinets/S_baseCupboard.hpp"

namespace kelvora::hospital {

class S_glassdoor;

/// The dispensary's cabinet: over its cupboards are four compartments behind glass doors, numbered as one reads.
class S_floor1cabinet3 : public S_baseCupboard {
public:
    static constexpr const char* TAG = "S_floor1cabinet3";
    enum Compartment { Closed = 0, Open = 1 };

    explicit S_floor1cabinet3(const Params& params);

    void onRender() override;
    void loadOther() override;
    void onEnterTransitionFinish() override;

    /// Looks where the glass doors stand.
    void updateStutus();
    /// The compartment that the door closes.
    std::optional<int> setStatus(const S_glassdoor& door) const;
    /// A node has been dropped on a glass door.
    Answer dealwithNode(const S_glassdoor& door, Movable& node);

    /// The node falls straight down, without being brought in front.
    Answer placeFloor(Movable& node);
    /// Sets a role down at the cabinet's foot.
    Answer putRoleNode(Role& role, Vec2 point = {});

    const bool _isFlix;
    std::array<Compartment, 4> _compartments{};
    /// The compartments, left, bottom, width and height; the first two lay things on the upper shelf of
    /// `_rectTbl2`, the others on the lower.
    static constexpr std::array<Rect, 4> _rectTbl{
        {{49.5, 232, 135, 90}, {173.8, 232.1, 135, 90}, {49.7, 138, 135, 90}, {174.3, 138.1, 135, 90}}};
    static constexpr std::array<Rect, 2> _rectTbl2{{{68.4, 239.6, 210, 30}, {70.1, 150.5, 210, 30}}};

protected:
    Answer judgeShelves(Drop drop, Movable& node) override;

private:
    /// Nothing outside the compartments. Where two overlap, a closed one counts.
    std::optional<Compartment> compartmentAt(Vec2 point) const;
};

} // namespace kelvora::hospital
