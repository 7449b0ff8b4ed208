#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The ward monitor: for each of the three beds, whether somebody lies in it and whether its belt calls.
class S_large_screen : public StaticNode {
public:
    static constexpr const char* TAG = "S_large_screen";

    explicit S_large_screen(const Params& params);

    void loadOther() override;
    void initData() override;

private:
    using Lamps = std::array<Ref<Sprite>, 3>;
    /// What the monitor keeps for one bed and its belt.
    struct Column {
        const char* bedName;
        Lamps S_large_screen::*lamps;
        bool S_large_screen::*flag;
        const char* beltName;
        Ref<Sprite> S_large_screen::*call;
        double x;
    };
    static const std::array<Column, 3> kColumns;

    void hasRoleChange();
    void hasCallChanege();
    /// The bed's lamps show it occupied, or empty.
    void changeGreen(std::string_view name);
    void changeDef(std::string_view name);
    const Column& columnOf(std::string_view name) const;
    void showLamps(const Column& column, bool occupied);

    // The lamps of each bed, and whether they show it occupied
    Lamps bed1, bed2, bedVip;
    bool bed1flag = false, bed2flag = false, bedVipflag = false;
    // The lamps of the belts
    Ref<Sprite> belt1Call, belt2Call, beltvipCall;
};

} // namespace kelvora::hospital
