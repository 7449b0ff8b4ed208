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
    struct Column {
        const char* bedName;
        const char* beltName;
        double x;
        std::array<Ref<Sprite>, 3> lamps;
        Ref<Sprite> call;
    };

    void hasRoleChange();
    void hasCallChanege();
    static void showLamps(const Column& column, bool occupied);

    std::array<Column, 3> _columns{{{"bed1", "belt1", 43}, {"bed2", "belt2", 90}, {"bedVip", "beltvip", 136}}};
};

} // namespace kelvora::hospital
