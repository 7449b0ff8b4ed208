#pragma once

#include "kelvora/app/hospital/node/medical/TubeHolder.hpp"

namespace kelvora::hospital {

/// A rack for four (tag 1), three (tag 2) or two (tag 3) tubes, whose pictures are in the folder `prePath`.
class S_tube_rack : public TubeHolder {
public:
    static constexpr const char* TAG = "S_tube_rack";

    explicit S_tube_rack(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;

private:
    /// The free slot nearest to the point, or 0.
    int detectEmptyLoc(Vec2 point) const;

    std::string _prePath;
    /// 1 for each slot that is taken.
    std::vector<int> _beakerTag;
};

} // namespace kelvora::hospital
