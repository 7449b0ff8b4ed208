#pragma once

#include "engine/audio/Sound.hpp"
#include "host/props/StaticNode.hpp"

namespace host {

/// The base of toilets: a lid that is up or down, a seat for one, and a flush that can be cut short.
class S_baseClosestool : public StaticNode {
public:
    /// The values of `_status`.
    enum Lid { Up = 1, Down = 2 };

    void onRender() override;

    /// Shows the lid for `_status`. Unless the toilet is being built, it claps and the state is saved.
    void setNodeStatus(bool atBuild = false);
    bool hasPeople() const;
    bool isFlushing() const { return static_cast<bool>(_pumpAct); }

    /// False while somebody sits on it.
    bool _canTouch = true;

protected:
    explicit S_baseClosestool(const Params& params);

    void stopPumpAct();
    void playStoolSnd(double delay);
    /// The bowl gives a little under whoever sits down.
    void feedback();

    /// The folder of its pictures.
    std::string _imgPath;
    /// The scale of whoever sits on it, as a part of their own.
    double _insideSize = 1;
    Ref<Sprite> _shadow;
    /// The lid raised, and lowered.
    Ref<Sprite> _lid1;
    Ref<Sprite> _lid2;
    Ref<Sprite> _water;
    Action _pumpAct;
    /// While it runs the button is busy, and a tap on it works the lid.
    Action _btnAct;

private:
    Action _soundDelay;
    OwnedSound _flushSound;
};

} // namespace host
