#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// Makes the items in a basin bob, and washes them.
class Floating {
public:
    /// From now on, again and again, for those whose bottom lies strictly between two heights of the basin. Nothing
    /// while it runs already.
    void start(Node& basin, double lowest, double highest);
    /// Bobs that are under way finish.
    void stop() { _floatAct.stop(); }

    /// One bob, held in the item's `_moveAct`; odd and even indices begin in opposite directions.
    static void bob(int index, DynamicNode& item);

private:
    Action _floatAct;
};

} // namespace host
