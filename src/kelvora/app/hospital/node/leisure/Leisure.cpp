/*
 * Makes the leisure props known to the host's node registry, which takes them as template
 * arguments, so their headers are included here. A new prop of this folder needs its include and a
 * place in one of the calls below. The base `HangingLamp` has no place among them, as it is
 * abstract: its `bounce` is pure virtual.
 */
#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/node/leisure/S_camera.hpp"
#include "kelvora/app/hospital/node/leisure/S_cameraScreen.hpp"
#include "kelvora/app/hospital/node/leisure/S_carpet.hpp"
#include "kelvora/app/hospital/node/leisure/S_chlorophytum.hpp"
#include "kelvora/app/hospital/node/leisure/S_cradle.hpp"
#include "kelvora/app/hospital/node/leisure/S_cradle_button.hpp"
#include "kelvora/app/hospital/node/leisure/S_dining_lamp.hpp"
#include "kelvora/app/hospital/node/leisure/S_horse.hpp"
#include "kelvora/app/hospital/node/leisure/S_kitchen_lamp.hpp"
#include "kelvora/app/hospital/node/leisure/S_lamp_cloud.hpp"
#include "kelvora/app/hospital/node/leisure/S_message_board.hpp"
#include "kelvora/app/hospital/node/leisure/S_picture.hpp"
#include "kelvora/app/hospital/node/leisure/S_plant_desk.hpp"
#include "kelvora/app/hospital/node/leisure/S_sound.hpp"
#include "kelvora/app/hospital/node/leisure/S_swing.hpp"
#include "kelvora/app/hospital/node/leisure/S_tv1.hpp"

namespace kelvora::hospital {

void registerLeisure(NodeRegistry& registry) {
    // `S_lamp_cloud` derives from `StaticNode`, not from `HangingLamp` as the other two do.
    registry.add<S_dining_lamp, S_kitchen_lamp, S_lamp_cloud>();
    registry.add<S_cradle, S_cradle_button, S_horse, S_swing>();
    registry.add<S_camera, S_cameraScreen, S_sound, S_tv1>();
    registry.add<S_carpet, S_chlorophytum, S_message_board, S_picture, S_plant_desk>();
}

} // namespace kelvora::hospital
