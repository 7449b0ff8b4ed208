#pragma once

#include "host/props/S_baseDoor.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The glass door of one compartment of `S_floor1cabinet3`. Its position is its hinge, which is on its left, or with
/// `isFilpX` on its right.
class S_glassdoor : public S_baseDoor {
public:
    static constexpr const char* TAG = "S_glassdoor";

    explicit S_glassdoor(const Params& params);

    void loadOther() override;
    void initData() override { report(); }
    Answer staticJudgeNode(Movable& node) override;

    void openDoor() override;
    void closeDoor() override;

private:
    void showStatus();
    void report();

    const bool _isFilpX;
};

} // namespace kelvora::hospital
