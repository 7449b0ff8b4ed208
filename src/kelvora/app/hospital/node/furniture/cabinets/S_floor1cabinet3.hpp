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

protected:
    Answer judgeShelves(Drop drop, Movable& node) override;

private:
    /// Nothing outside the compartments. Where two overlap, a closed one counts.
    std::optional<Compartment> compartmentAt(Vec2 point) const;
};

} // namespace kelvora::hospital
