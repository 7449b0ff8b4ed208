#include "kelvora/app/hospital/node/helpers/S_normal.hpp"

#include "host/life/Drop.hpp"

namespace kelvora::hospital {

Answer S_normal::staticJudgeNode(Movable& node) {
    LifeNode* covered = holder();
    if (judge || _tag != kCover || !covered || covered->_ignoreDetect) return host::S_normal::staticJudgeNode(node);

    const Answer answer = covered->staticJudgeNode(node);
    // What only grazes the cover may be meant for a neighbour.
    const bool onTop = worldBox().contains(node.worldBox().bottomCentre());
    return answer == Answer::Refused && onTop ? placeFloor(node) : answer;
}

} // namespace kelvora::hospital
