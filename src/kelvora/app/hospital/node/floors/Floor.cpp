/*
 * Maps a floor number to a new backdrop object that the caller owns.
 */
#include "kelvora/app/hospital/node/floors/Floor.hpp"

#include "kelvora/app/hospital/node/floors/Floor1.hpp"
#include "kelvora/app/hospital/node/floors/Floor2.hpp"
#include "kelvora/app/hospital/node/floors/Floor3.hpp"
#include "kelvora/app/hospital/node/floors/Floor4.hpp"
#include "kelvora/app/hospital/node/floors/Floor5.hpp"

#include <stdexcept>
#include <string>

namespace kelvora::hospital {

std::unique_ptr<Floor> makeFloor(int number) {
    // The numbers start at 1, so 0 throws just as 6 does. A further floor needs its own case here;
    // `Floor::kCount` is not consulted.
    switch (number) {
    case 1: return std::make_unique<Floor1>();
    case 2: return std::make_unique<Floor2>();
    case 3: return std::make_unique<Floor3>();
    case 4: return std::make_unique<Floor4>();
    case 5: return std::make_unique<Floor5>();
    default: throw std::out_of_range("there is no floor " + std::to_string(number));
    }
}

} // namespace kelvora::hospital
