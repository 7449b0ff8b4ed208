#pragma once

#include "engine/scene/Sprite.hpp"
#include "kelvora/com/play/Pulse.hpp"

namespace kelvora::scald {

class SpreadDrug;
class Strip;

/// The bandage roll. This node stands at the start of a strip and points along it; the child slides the roll's picture
/// along the node's x axis.
class Bandage : public engine::Sprite {
public:
    explicit Bandage(SpreadDrug& main);

    void enter(engine::Vec2 pos, engine::Callback entered = {});
    void setNowBandage(Strip& strip);
    /// On to the same finger's next strip.
    void nextBandageEvent(Strip& strip);
    /// On to the next finger's first strip.
    void startNextThumb(Strip& strip);

    /// Null while there is nothing to cut.
    const engine::Node* getCroppingLine() const { return _line.get(); }
    void croppinFinished();
    void quit();

    const engine::Sprite& body() const { return *_body; }
    bool isLocked() const { return _touchLock; }

private:
    engine::BeganSign onBodyBegan(const engine::Touch& touch);
    engine::MovedSign onBodyMoved(const engine::Touch& touch);
    void playDragSound();
    void finishStrip();
    void prepareCut();
    void unlock();
    void openGuideAct();

    SpreadDrug& _main;
    engine::Ref<engine::Sprite> _body;
    Pulse _guideAct;
    engine::Ref<Strip> _nowBandage;
    /// The stretched end, the end that hangs from the roll, and the cut line between them.
    engine::Ref<engine::Sprite> _croppingNode1;
    engine::Ref<engine::Sprite> _croppingNode2;
    engine::Ref<engine::Sprite> _line;
    /// Runs for a moment after each drag sound, and keeps the next one waiting.
    engine::Action _bandageSoundEff;
    /// The strip being drawn on this finger, from 1.
    int _bindNum = 1;
    double _startX = 0;
    bool _touchLock = true;
};

} // namespace kelvora::scald
