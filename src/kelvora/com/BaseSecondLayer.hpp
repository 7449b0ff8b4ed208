#pragma once

#include "engine/scene/Sprite.hpp"
#include "host/life/LayoutEntry.hpp"
#include "kelvora/com/SecondScene.hpp"

namespace host {
class Role;
}

namespace kelvora {

using namespace host;

class StageNode;

/// The frame of every mini-game, and the base of its main layer: curtain, stages, fireworks and the way back.
class BaseSecondLayer : public Layer {
public:
    static constexpr double kWhiteFadeSeconds = 0.4;

    struct Stage {
        std::string name;
        std::function<Owned<StageNode>(BaseSecondLayer&)> create;
    };

    explicit BaseSecondLayer(SecondScene& scene);

    SecondScene* getScene() const override { return static_cast<SecondScene*>(Layer::getScene()); }

    void onRender() override;
    /// Runs `onEnterEvent`, opens the curtain, then runs `onStart`.
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;

    /// The bookkeeping of an entry: the time record and the tune.
    void onEnterEvent();
    /// The game may begin. A game without stages starts its own steps here.
    virtual void onStart();
    /// False for a scene that shows at once and never opens the curtain.
    virtual bool startsBehindCurtain() const { return true; }

    // Stages

    /// In order; a game that runs its own steps has none.
    virtual std::vector<Stage> getStageList() const { return {}; }
    std::optional<std::string> getStage() const;
    std::optional<std::string> getNextStage();
    /// Replaces the stage node by that of the named stage, or of the current one.
    void loadStage(std::optional<std::string> name = {});
    Owned<StageNode> createStageNode(std::optional<std::string> name = {});
    void loadNextStage();
    void enterWhiteMask(Callback done, double seconds = kWhiteFadeSeconds);
    void quitWhiteMask(Callback done, double seconds = kWhiteFadeSeconds);

    // The end. A game finishes once and leaves once; further calls do nothing.

    /// Fireworks, then back to the hospital for the badge.
    void finishIncentive();
    void incentiveParticle(Callback done);
    void backHospital(bool isFinish);
    /// Claims the one change of scene, for a game that goes on in another. False when it is ending already.
    bool beginSceneChange();
    bool isEnding() const { return _phase != Phase::Playing; }

    // The patient

    LayoutEntry& getRoleInfo() const { return *_roleInfo; }
    Role& createRole(Node& parent, Vec2 position) const;
    Owned<Sprite> createHead() const;
    /// "white", "yellow" or "black"; a record with any other skin, or none, is "white".
    std::string getRoleSkin() const;
    /// What tells the patient's own hands apart in the pictures: an animal's name, such as "22", or else the skin.
    std::string getRoleHands() const;
    Color getRoleSkinColor() const;

    const std::string _secondName;
    /// Counts from 1.
    int _stageIndex;

protected:
    /// An entry of `getStageList`.
    template <class T>
    static Stage stage(std::string name) {
        return {std::move(name), [](BaseSecondLayer& main) { return make<T>(main); }};
    }

    const std::optional<Vec2> _rootNodePoint;
    const std::optional<int> _floorIndex;
    LayoutEntry* const _roleInfo;
    Ref<StageNode> _stageNode;
    std::string _stage;

private:
    enum class Phase { Playing, Finishing, Leaving };

    Node& whiteMask();

    Ref<Node> _whiteMask;
    Phase _phase = Phase::Playing;
};

} // namespace kelvora
