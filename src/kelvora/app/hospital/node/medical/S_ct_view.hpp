#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The light box, in whose frame X-ray films are looked at. A tap switches it.
class S_ct_view : public StaticNode {
public:
    static constexpr const char* TAG = "S_ct_view";
    /// The values of `_status`.
    enum Status { Lit = 1, Dark = 2 };

    explicit S_ct_view(const Params& params);

    bool onTouchBegan2(const Touch& touch) override;
    Answer staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override { _myInfo.params.set("status", _status); }

private:
    std::string pictureOfStatus() const;
};

} // namespace kelvora::hospital
