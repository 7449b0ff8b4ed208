#pragma once

#include "host/props/S_baseDoor.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class S_refrigerator4_1;

/// The fridge's door. Photos stick to its outside, and are out of sight while it stands open.
class S_refrigerator_door4_1 : public S_baseDoor {
public:
    static constexpr const char* TAG = "S_refrigerator_door4_1";

    explicit S_refrigerator_door4_1(const Params& params);

    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(DynamicNode& photo) override;

    void openDoor() override;
    void closeDoor() override;

private:
    S_refrigerator4_1& fridge() const;
    void showStatus();

    std::string _imgNamePre;
};

} // namespace kelvora::hospital
