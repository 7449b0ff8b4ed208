#pragma once

#include "host/props/StaticNode.hpp"

namespace host {

/// The base of tissue dispensers: a new tissue follows whenever the slot is empty.
class S_baseCarton : public StaticNode {
public:
    /// Of the tissues that lie about on a floor, the oldest beyond this many are cleared away.
    static constexpr std::size_t kMostLoosePapers = 8;

    void initData() override;
    void nodeTouchBegan(DynamicNode& item) override;

    virtual void loadNewPaper() = 0;
    /// The tissue in the slot waves, to catch the eye.
    void paperGuide();

protected:
    explicit S_baseCarton(const Params& params) : StaticNode(params) {}

    void updatePaperNum();

private:
    void refill();
};

} // namespace host
