#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// Visits the items and roles that lie in a basin, each with its place among all the children, counted from 1.
void forEachLying(Node& basin, const std::function<void(int index, Movable&)>& visit);

/// Makes what lies in a basin bob, and washes it.
class Floating {
public:
    /// What becomes of a bob that is due while the node's last one is still under way: it is left out (`Wait`), or it
    /// starts and `_moveAct` holds it (`Add`). Then the two add up; each comes back to where it began, so the node is
    /// back in its place once both have ended.
    enum class Overlap { Wait, Add };

    /// From now on, again and again, `stir` is given all that lies in the basin. Nothing while it runs already.
    void start(Node& basin, std::function<void(int index, Movable&)> stir);
    /// The same for a basin of items: those bob whose bottom lies strictly between two of its heights.
    void start(Node& basin, double lowest, double highest, Overlap overlap = Overlap::Wait);
    /// Bobs that are under way finish.
    void stop() { _floatAct.stop(); }

    /// One bob, held in the node's `_moveAct`; odd and even indices begin in opposite directions. It goes aside by
    /// between `reach` and twice that.
    static void bob(int index, Movable& node, double reach = kReach, Overlap overlap = Overlap::Wait);
    static constexpr double kReach = 2;

private:
    Action _floatAct;
};

} // namespace host
