/*
 * Plays through the hospital's floors and the mini-games in one session and collects what they
 * cost. The playing is driven by take(), but the measuring happens in afterStep(), which the
 * session calls back as it steps. That callback tells a floor from a mini-game's scene, counts the
 * draw calls of the stage shown and times the step whenever the stage has changed. Its notes
 * gather in _costs, which take() returns after adding the peak memory.
 */
#include "Floors.hpp"
#include "Frames.hpp"
#include "Timing.hpp"
#include "host/life/LifeTool.hpp"
#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "kelvora/app/hospital/node/floors/Floor.hpp"
#include "kelvora/app/hospital/node/popup/PopupElevator.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "players/Player.hpp"
#include "support/HospitalVisit.hpp"

#include <sys/resource.h>

namespace bench {
namespace {

using namespace host;
using kelvora::hospital::Floor;
using kelvora::hospital::mainLayer;

/// Every step is batched and counted, but software OpenGL would take minutes to draw them all.
constexpr int kStepsPerDrawnFrame = 30;
constexpr double kRandomPlaySeconds = 30;
constexpr double kKilobytesPerMegabyte = 1024;

class Tour {
public:
    Tour() {
        // The callback keeps `this`, so a Tour must not be moved or copied while its session
        // steps.
        _game.onStep = [this] { afterStep(); };
    }

    TourCosts take() {
        _hospital.visit(_game, 1);
        for (int floor = 1; floor <= Floor::kCount; ++floor) {
            scrollAlongFloor([this] { _game.step(); });
            // The remainder wraps the ride round: from the last floor it is 0, which leads back to
            // floor 1.
            rideTo(floor % Floor::kCount + 1);
        }
        for (const std::string& name : kelvora::DemandBook::getAllLayerName()) win(name);
        for (int floor = 1; floor <= Floor::kCount; ++floor) {
            _hospital.visit(_game, floor);
            tapEveryProp(floor);
            scrollAlongFloor([this] { _game.step(); });
            _game.monkey(kRandomPlaySeconds, false);
        }
        // A fault during the tour discards the costs, since they would describe a broken run.
        if (!_game.faults().empty()) throw std::runtime_error(_game.faults().front());

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux gives ru_maxrss in kilobytes, as the peak of the whole process so far and not of
        // this tour alone.
        _costs.peakMegabytes = static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
        return _costs;
    }

private:
    void rideTo(int floor) {
        mainLayer().loadElevatorPopup();
        _game.wait(1);
        _game.tap(_game.find<kelvora::hospital::PopupElevator>()->rowOf(floor));
        _game.waitUntil([floor] { return mainLayer()._nowIndex == floor; });
        _game.wait(1);
    }

    /// Running water and the like cost the most draw calls.
    void tapEveryProp(int floor) {
        std::vector<RecordId> props;
        for (const LifeNode* node : lifeNodesIn(LifeTool::rootNode())) {
            if (node->_myType == NodeKind::StaticNode) props.push_back(node->_myInfo.id);
        }
        // Ids are gathered first and looked up again one by one, because a tap or a new visit can
        // change the nodes; a prop that is gone by then is skipped.
        for (const RecordId& id : props) {
            if (const LifeNode* prop = LifeTool::nodeOf(id)) _hospital.tapOn(*prop);
            _game.wait(1);
            // A tap may lead to another floor or scene, and the remaining ids belong to this
            // floor, so it is visited again before the next one.
            if (_game.sceneName() != "hospital" || mainLayer()._nowIndex != floor) _hospital.visit(_game, floor);
            if (mainLayer()._popup) _game.back();
        }
    }

    void win(const std::string& miniGame) {
        // The same patient, the first entry of the config, serves for all mini-games, and is
        // passed by pointer into the config.
        auto& patient = kelvora::SecondManage::get().SECOND_ROLES_CONFIG.begin()->second;
        _game.enter(miniGame, kelvora::SecondSceneParams{.roleInfo = &patient});
        players::solve(_game);
        _game.wait(1);
    }

    void afterStep() {
        const bool inHospital = _game.sceneName() == "hospital";
        const std::string place = inHospital ? floorName(mainLayer()._nowIndex) : _game.sceneName();
        Node& stage = inHospital ? static_cast<Node&>(LifeTool::rootNode()) : _game.scene();
        const bool changed = _stage != &stage;
        // A new stage is drawn at once, so that its first drawing falls within the time noted
        // below. The short circuit leaves _steps alone then; otherwise each 30th counted step is
        // drawn.
        if (changed || ++_steps % kStepsPerDrawnFrame == 0) _screen.drawFrame();
        // The very first scene belongs to the start.
        if (changed && _stepBegan) _costs.changeMilliseconds.note(wallTime() - *_stepBegan, "to " + place);
        (inHospital ? _costs.floorDrawCalls : _costs.miniGameDrawCalls).note(batchFrame(_counter).drawCalls, place);
        _stage = stage;
        // Taken last, so that the drawing and counting done here do not lengthen the next step's
        // time.
        _stepBegan = wallTime();
    }

    // With a mixer, so that the sounds take the memory that they take in the game.
    support::Session _game{{.size = kWindow, .firstScene = "", .audio = AudioOutput::Loopback}};
    support::HospitalVisit _hospital;
    Screen _screen;
    NullBackend _nothing;
    // Refers to _nothing, which therefore has to be declared before it.
    Painter _counter{_nothing};
    /// The floor or the mini-game's scene that the last step showed.
    Ref<Node> _stage;
    std::optional<double> _stepBegan;
    long _steps = 0;
    TourCosts _costs;
};

} // namespace

TourCosts tourEverything() {
    return Tour().take();
}

} // namespace bench
