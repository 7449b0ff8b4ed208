/*
 * Scrolls along each floor of the hospital and reports the one with the worst frames. One
 * measurement races the game's whole frame against bare OpenGL; the other times only the update
 * and the batching on the CPU, with a backend that draws nothing. Both visit a floor first,
 * because `scrollAlongFloor` and `addItems` work on the root node that they find when called.
 */
#include "Floors.hpp"

#include "Frames.hpp"
#include "Timing.hpp"
#include "host/life/LifeTool.hpp"
#include "kelvora/app/hospital/node/floors/Floor.hpp"
#include "support/HospitalVisit.hpp"

namespace bench {
namespace {

using namespace host;
using kelvora::hospital::Floor;

/// In floor units a frame.
constexpr double kScrollStride = 25;
/// Enough frames for a 99th percentile to mean something.
constexpr int kCpuRounds = 3;
/// Added items stand in this many rows, this far apart.
constexpr int kItemRows = 5;
constexpr double kRowPitch = 30;

/// Spreads copies of all the items that the hospital begins with evenly over the floor.
void addItems(support::HospitalVisit& hospital, int count) {
    LifeWorld& life = LifeWorld::get();
    std::vector<LayoutEntry> kinds;
    for (const auto& [id, record] : life.saved().records()) {
        // Records whose class is unknown or which are not dynamic nodes are passed over.
        const NodeRegistry::Class* type = life.registry().find(record.node);
        if (type && type->kind == NodeKind::DynamicNode) kinds.push_back({record.node, record.params});
    }
    const WorldNode& world = LifeTool::rootNode();
    for (int i = 0; i < count; ++i) {
        // Each item stands in the middle of its own slice: four of them lie at 1/8, 3/8, 5/8 and
        // 7/8 of the width.
        const double x = std::lerp(world.shape().left, world.shape().right, (i + 0.5) / count);
        // The kinds are dealt out in turn, so there must be at least one if `count` is above 0.
        // The rows run from 0 to 120 and begin again.
        hospital.spawn(kinds[i % kinds.size()]).placeStaticNode(world.toWorld({x, i % kItemRows * kRowPitch}));
    }
}

} // namespace

std::string floorName(int floor) {
    return "floor " + std::to_string(floor);
}

void scrollAlongFloor(const std::function<void()>& frame) {
    WorldNode& world = LifeTool::rootNode();
    world.centreOn(world.shape().left);
    for (const double stride : {kScrollStride, -kScrollStride}) {
        double before = 0;
        // The end is known by a stride that no longer moves the world, so `frame` is called once
        // more there before the view turns back.
        do {
            before = world.px();
            world.centreOn(world.viewCentre() + stride);
            frame();
        } while (world.px() != before);
    }
}

Worst floorFrameAgainstBareGl() {
    support::Session game({.size = kWindow, .firstScene = ""});
    Race race;
    Worst worst;
    for (int floor = 1; floor <= Floor::kCount; ++floor) {
        support::HospitalVisit().visit(game, floor);
        scrollAlongFloor([&] { race.frame([&] { game.step(); }); });
        // Taking the ratio empties the race, so each floor is judged by its own frames although
        // they share one session.
        worst.note(race.takeRatio(), floorName(floor));
    }
    return worst;
}

Worst floorCpuMilliseconds(int moreItems) {
    Worst worst;
    for (int floor = 1; floor <= Floor::kCount; ++floor) {
        support::Session game({.size = kWindow, .firstScene = ""});
        support::HospitalVisit hospital;
        hospital.visit(game, floor);
        addItems(hospital, moreItems);

        NullBackend backend;
        Painter painter(backend);
        const auto frame = [&] {
            game.step();
            batchFrame(painter);
        };
        // The first round loads the pages, which is neither update nor batching.
        scrollAlongFloor(frame);
        // The percentile is taken over the frames of all the rounds together: of 600 readings,
        // about the six slowest are passed over.
        std::vector<double> times;
        for (int round = 0; round < kCpuRounds; ++round)
            scrollAlongFloor([&] { times.push_back(timeOf(cpuTime, frame)); });
        worst.note(quantile(times, 0.99), floorName(floor));
    }
    return worst;
}

} // namespace bench
