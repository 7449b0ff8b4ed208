#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A bedside cabinet. What does not fit on its top is put down beside it.
class BedTable : public StaticNode {
public:
    void onRender() override;
    Answer staticJudgeNode(Movable& node) override;

protected:
    BedTable(const Params& params, int model);

private:
    const int _model;
};

class S_bed_table_1 : public BedTable {
public:
    static constexpr const char* TAG = "S_bed_table_1";

    explicit S_bed_table_1(const Params& params) : BedTable(params, 1) {}
};

class S_bed_table_2 : public BedTable {
public:
    static constexpr const char* TAG = "S_bed_table_2";

    explicit S_bed_table_2(const Params& params) : BedTable(params, 2) {}
};

} // namespace kelvora::hospital
