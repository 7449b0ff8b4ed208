#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A wall shelf for narrow things, which stand behind its front.
class S_bookshelf : public StaticNode {
public:
    static constexpr const char* TAG = "S_bookshelf";

    explicit S_bookshelf(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
