#pragma once

#include "host/props/S_baseDustbin.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The kitchen bin, whose cover a tap works. What it does not swallow lands in front of it.
class S_kitchen_dustbin : public S_baseDustbin {
public:
    static constexpr const char* TAG = "S_kitchen_dustbin";

    explicit S_kitchen_dustbin(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;
    bool onTouchBegan2(const Touch& touch) override;

private:
    /// The values of `_status`.
    enum Cover { Shut = 1, Open = 2 };

    void touchEvent();
    void openCover();
    void closeCover();

    const std::string _folder;
    Ref<Sprite> _cover;
    bool _isActing = false;
};

} // namespace kelvora::hospital
