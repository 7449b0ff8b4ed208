#pragma once

#include "host/items/DynamicNode.hpp"
#include "host/life/LifeTool.hpp"
#include "host/roles/Role.hpp"
#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "support/GameTest.hpp"
#include "support/HospitalVisit.hpp"

namespace support {

/// The fixture for props: the real hospital, with the first visit's guide out of the way.
///
///     open(4);
///     auto& bed = prop<S_escortBed>();
///     auto& toy = spawn("D_toy");
///     carry(toy, bed, {100, 120});
///     EXPECT_EQ(toy.holder(), &bed);
///     const auto id = toy._myInfo.id;
///     restart();
///     EXPECT_EQ(again(id).holder(), &prop<S_escortBed>());
class HospitalTest : public GameTest, public HospitalVisit {
protected:
    /// Starts a fresh game on that floor.
    void open(int floor, Session::Options options = {}) {
        options.firstScene.clear();
        visit(start(std::move(options)), floor);
    }
};

} // namespace support
