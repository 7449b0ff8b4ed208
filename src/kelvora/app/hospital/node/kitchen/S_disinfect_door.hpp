#pragma once

#include "host/props/S_baseDoor.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class S_oven;

/// The oven's door; layouts call it "S_disinfect_door". Shutting it cooks what is inside.
class S_oven_door : public S_baseDoor {
public:
    static constexpr const char* TAG = "S_oven_door";

    explicit S_oven_door(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;

    void doorEvent() override;
    void openDoor() override;
    void closeDoor() override;

    /// The glow behind the glass; the oven brightens it.
    Ref<Node> _red;

private:
    void showOpen();
    void heating();

    Ref<S_oven> _body;
};

} // namespace kelvora::hospital
