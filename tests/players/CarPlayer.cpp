/*
 * Plays the car wash until its scene ends, with one tool a turn. takeTurn tries the tools in a
 * fixed order, and the first that can be touched decides what is done. Most go through visit,
 * which asks for the open targets before every stroke because the work itself uses them up; the
 * window detergent strokes the glass in rows instead.
 */
#include "duredirodoz/V.hpp"
#include "kelvora/app/car/node/BacteriaBase.hpp"
#include "kelvora/app/car/node/Bubble.hpp"
#include "kelvora/app/car/node/Car.hpp"
#include "kelvora/app/car/node/Rag.hpp"
#include "kelvora/app/car/node/WashBrush.hpp"
#include "kelvora/app/car/node/WaterGun.hpp"
#include "kelvora/app/car/node/Window.hpp"
#include "kelvora/app/car/node/WindowDetergent.hpp"
#include "kelvora/app/car/node/WindowWaterGun.hpp"
#include "players/MiniGame.hpp"

namespace players {
namespace {

using namespace kelvora::car;
using namespace duredirodoz;
using support::Session;

using Places = std::vector<Vec2>;

constexpr int kStrokesPerTouch = 60;
constexpr double kStrokeSeconds = 0.15;

template <class Nodes>
Places placesOf(const Nodes& nodes) {
    Places places;
    for (const auto& node : nodes) {
        // Nodes already marked as hit are left out, so the tool moves on.
        if (!node->_isConllision) places.push_back(node->worldpoint());
    }
    return places;
}

/// Takes a tool at `grip` and goes on to the nearest of the targets while there are any. The tool works at `reach`
/// from the finger. A target is tried once a touch, so that one out of reach does not hold the player up.
void visit(Session& game, Vec2 grip, Vec2 reach, const std::function<Places()>& targets, double restSeconds = 0) {
    Places tried;
    // This is where the tool works, not where the finger is. With a reach of {0, 100}, a target at
    // {300, 400} puts the finger at {300, 300}.
    Vec2 at = grip + reach;
    game.down(grip);
    for (int stroke = 0; stroke < kStrokesPerTouch; ++stroke) {
        Places open = targets();
        // Places are compared exactly, so a target that has moved since counts as a new one.
        std::erase_if(open, [&](Vec2 place) { return std::ranges::count(tried, place) > 0; });
        if (open.empty()) break;
        at = tried.emplace_back(std::ranges::min(open, {}, [&](Vec2 place) { return (place - at).length(); }));
        game.glide(at - reach, kStrokeSeconds);
        game.wait(restSeconds);
    }
    game.up();
    game.wait(0.4);
}

/// To and fro over the glass, row by row.
void foamWindow(Session& game, const WindowDetergent& bottle, const Window& window) {
    const Rect glass = window.worldBox();
    Places path{bottle.worldpoint()};
    for (double y = glass.y - 40; y < glass.top() - 130; y += 45) {
        // The path starts with one point and grows by two a row, so its size is 1, 3, 5 and so on,
        // and the remainder alternates between 1 and 3. Each row thus starts at the side where the
        // last one ended. The size must be read before the row is added.
        const bool leftwards = path.size() % 4 == 1;
        path.emplace_back(glass.x + (leftwards ? 720 : 150), y);
        path.emplace_back(glass.x + (leftwards ? 150 : 720), y);
    }
    game.stroke(path, 5);
}

template <class Tool>
Ref<Tool> readyTool(Session& game) {
    Tool* tool = game.find<Tool>();
    return tool && tool->canTouch() ? tool : nullptr;
}

void takeTurn(Session& game) {
    const MainLayer& layer = *game.find<MainLayer>();
    if (const auto gun = readyTool<WaterGun>(game)) {
        // Germs need the jet to rest on them for 0.45 s; bubbles are done in passing.
        const bool hasGerms = layer._stageIndex == MainLayer::kGermPhase;
        const auto targets = [&] { return hasGerms ? placesOf(layer._bacteriaTb) : placesOf(layer._bubbleTb); };
        visit(game, gun->worldpoint(), gun->aim() - gun->worldpoint(), targets, hasGerms ? 0.45 : 0);
    } else if (const auto bottle = readyTool<WindowDetergent>(game)) {
        foamWindow(game, *bottle, *layer._carWindow);
    } else if (const auto jet = readyTool<WindowWaterGun>(game)) {
        visit(game, jet->worldpoint(), jet->aim() - jet->worldpoint(),
              [&] { return placesOf(layer._carWindow->_bubbleTb); });
    } else if (const auto brush = readyTool<WashBrush>(game)) {
        // The brush can vanish during a stroke. An empty list then ends the visit and lifts the
        // finger.
        visit(game, brush->head().worldpoint(), {}, [&] { return brush ? brush->barePoints() : Places{}; });
    } else if (const auto rag = readyTool<Rag>(game)) {
        visit(game, rag->worldpoint(), {}, [&car = *layer._car] {
            Places wet = car._isClean ? Places{} : car.getErasePoint();
            // The points to wipe are in the car's own space, while the finger moves in world
            // space.
            for (Vec2& place : wet) place = car.toWorld(place);
            return wet;
        });
    }
}

const Player kCar{"car", [](Session& game) { playUntilOver(game, [&] { takeTurn(game); }); }};

} // namespace
} // namespace players
