#pragma once

#include "engine/scene/Ref.hpp"

#include <map>
#include <string>
#include <vector>

namespace host {
class LifeNode;
}

namespace kelvora::hospital {

class S_ambulance;
class S_chair;
class S_elevator;
class S_topChair;

class S_desk1_3;
class S_floor1cabinet2;
class S_floor1cabinet3;
class S_glassdoor;
class S_safeBox;
class S_storage_room;
class S_toothcabinet;
class S_toothdoor;

class S_belt;
class S_toothScreen;
class S_wardBed;

class S_bathtub;
class S_carton;
class S_closestool;
class S_fishtank;
class S_sink4_1;
class S_toilet;
class S_toilet_door;

class S_conveyor_belt;
class S_microwave;
class S_oven;
class S_refrigerator4_1;

class S_cameraScreen;
class S_picture;
class S_swing;
class S_tv1;

/// Where the props of the floor find each other. A prop stores itself; a reader tests the field first. A field keeps
/// the last prop stored in it, which reads as absent once it has gone with its floor.
struct PropRegistry {
    /// The lists that the main layer keeps for the floor shown hold only the props that are still there. The wall
    /// pictures' list is theirs alone.
    void forgetGoneProps() {
        const auto gone = [](const auto& prop) { return !prop; };
        std::erase_if(_glassDoorTbl, gone);
        std::erase_if(_fishTbl, gone);
    }

    template <class T>
    using Field = engine::Ref<T>;

    Field<S_ambulance> _ambulance;
    Field<S_elevator> _elevator;
    Field<S_chair> _toothChair;
    Field<S_topChair> _topChair;

    Field<S_desk1_3> _dispensaryDesk;
    Field<S_floor1cabinet2> _floor1cabinet2;
    Field<S_floor1cabinet3> _floor1cabinet3;
    Field<S_floor1cabinet3> _floor1Cabinet;
    std::vector<Field<S_glassdoor>> _glassDoorTbl;
    Field<S_safeBox> _safeBox;
    Field<S_storage_room> _storageroom;
    Field<S_toothcabinet> _toothcabinet;
    Field<S_toothdoor> _toothDoor;

    /// By name: "bed1", "bed2", "bedVip".
    std::map<std::string, Field<S_wardBed>> _beds;
    /// By name: "belt1", "belt2", "beltvip".
    std::map<std::string, Field<S_belt>> _belts;
    Field<S_toothScreen> _toothScreen;

    Field<S_bathtub> _bathtub;
    Field<S_carton> _carton;
    Field<S_fishtank> _fishtank;
    std::vector<Field<host::LifeNode>> _fishTbl;
    Field<S_sink4_1> _kitchenSink;
    Field<S_closestool> _stool;
    Field<S_toilet> _toilet;
    Field<S_toilet_door> _toiletDoor;

    Field<S_conveyor_belt> _conveyor;
    Field<S_microwave> _microwave;
    Field<S_oven> _oven;
    Field<S_refrigerator4_1> _refrigerator;

    Field<S_cameraScreen> _cameraScreen;
    std::vector<Field<S_picture>> _pictures;
    Field<S_swing> _swing;
    Field<S_tv1> _tv;
};

} // namespace kelvora::hospital
