#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// A tub of cotton swabs, which can be pulled out and stuck back in.
class D_swabbox : public DynamicNode {
public:
    static constexpr const char* TAG = "D_swabbox";

    explicit D_swabbox(const Params& params);

    void onRender() override;
    void childLoaded(LifeNode& swab) override;
    Answer staticJudgeNode(Movable& node) override;
};

} // namespace host
