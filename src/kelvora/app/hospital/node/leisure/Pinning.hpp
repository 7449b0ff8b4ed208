#pragma once

#include "host/life/Drop.hpp"

namespace kelvora::hospital {

/// Sticks a snapshot or a drawing to a board or a door, left of `right` and clear of the other edges. Anything else is
/// refused.
inline host::Answer pinPhoto(host::LifeNode& board, host::Movable& node, double right) {
    constexpr double kLeftMargin = 3;
    constexpr double kBottomMargin = 5;
    constexpr double kTopMargin = 20;

    if (!node.is("d_photo") && !node.is("d_photo2")) return host::Answer::Refused;
    host::Drop drop(board, node, host::DropBox::Whole);
    drop.at(board.toLocal(node.wholeBox().centre()));
    drop.into(host::RectZone{kLeftMargin, right, kBottomMargin, board.ch() - kTopMargin - drop.h});
    return drop.place({.z = 1});
}

} // namespace kelvora::hospital
