#pragma once

#include "engine/scene/Sprite.hpp"
#include "kelvora/app/car/layer/MainLayer.hpp"

namespace kelvora::car {

/// The windscreen pop-up. It decides where foam may go, when there is enough, and how far the dirt has gone.
class Window : public Sprite {
public:
    static constexpr double kDepth = 100;

    Window(MainLayer& layer, std::string_view imgName) : Sprite(imgName), _layer(layer), _imgName(imgName) {}

    void onRender() override;
    void onEnterTransitionFinish() override { enterStage(); }

    /// Puts foam where the bottle points, if there is room. True, instead, once the glass is full.
    bool loadBubbleEmptyRect();
    /// Whether there is foam enough for a child who lets the bottle go.
    bool touchedJudge();
    /// Fades the dirt by the share of the foam that has been rinsed off.
    void dirtyCleaning();
    /// The wiper sweeps, and the pop-up leaves.
    void finishShow();

    std::vector<Ref<Bubble>> _bubbleTb;
    bool _isClean = false;
    /// Holds all that is seen on the glass.
    Ref<Node> _clip;

private:
    void loadFrame();
    void loadClippingNode();
    void loadWindow();
    void loadDirty();
    void loadHelpNode();
    void loadWiper();
    void loadWaterDrop();
    void loadMask();

    void enterStage();
    void outStage();

    void loadBubble(Vec2 world);
    bool isfinishAddBubble(std::size_t enough);
    void addWaterDrop();
    void changeWaterDropOpacity(double opacity);
    void waterDropOut();
    void playWiperAnimation();
    void removeDirty() { _dirty.remove(); }

    MainLayer& _layer;
    /// The pop-up's own picture, which is also the shape of the glass.
    const std::string _imgName;
    /// How many bubbles there were when the foaming ended.
    std::size_t _bubbleNum = 0;
    Ref<Node> _dirty;
    Ref<Node> _wiper;
    Ref<Node> _mask;
    /// The zones in which foam sticks.
    std::vector<Ref<Node>> _helpNodes;
    std::vector<Ref<Node>> _waterDropTb;
    std::size_t _waterDropsMade = 0;
    Action _waterDropTimer;
};

} // namespace kelvora::car
