#pragma once

#include "soak/Findings.hpp"

#include <filesystem>

/// The trials of the whole game; see docs/soak.md. The tests run a little of each, and `kelvora-soak` as much as it is
/// asked to. The seed also chooses the shape of the window.
namespace soak {

/// Random play for that many virtual minutes, with an inspection of the floor every few minutes on top.
Findings playAtRandom(unsigned seed, double minutes);

/// Plays on one save in a process after another, kills each at a random moment, and examines what it has left.
Findings killAtRandom(unsigned seed, int times);

/// Damages a well-used save in one way after another, and plays on with it.
Findings damageSaves(unsigned seed, int times);
/// The ways, which `damageSaves` takes in turn.
int kindsOfDamage();

/// Plays on a disk that is full from the start or fills up, and examines the save afterwards.
Findings fillTheDisk(unsigned seed, int times);

} // namespace soak
