#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// The first-aid case. A tap opens it; small things go in while it is open, and travel hidden while it is shut.
class D_medicalbox : public DynamicNode {
public:
    static constexpr const char* TAG = "D_medicalbox";
    enum OpenTag { Shut = 1, Open = 2 };

    explicit D_medicalbox(const Params& params);

    void initData() override { showState(); }
    Answer staticJudgeNode(Movable& node) override;

    /// `Open` or `Shut`.
    int _openTag;

protected:
    void onTapped() override;

private:
    void showState();

    Ref<Sprite> _front;
};

} // namespace host
