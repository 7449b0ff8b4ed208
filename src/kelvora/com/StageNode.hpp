#pragma once

#include "kelvora/com/BaseSecondLayer.hpp"

namespace kelvora {

/// One stage of a mini-game: a full-screen node that builds itself in `onRender`, behind the curtain or the white
/// fade. It ends with `loadNextStage` of its layer or, if it is the last, with `finishIncentive`.
class StageNode : public Node {
public:
    explicit StageNode(BaseSecondLayer& main) : _main(main) {}

    /// The stage can be seen, and may begin.
    virtual void gameStart() = 0;

protected:
    BaseSecondLayer& _main;
};

} // namespace kelvora
