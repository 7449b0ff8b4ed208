#pragma once

#include "engine/particles/ParticleSystem.hpp"
#include "kelvora/app/car/layer/MainLayer.hpp"
#include "kelvora/com/play/DraggedTool.hpp"

namespace kelvora::car {

/// What the five tools of the wash share: they spring in, and can be held until they spring out. Each follows the
/// finger by rules of its own.
class WashTool : public DraggedTool {
public:
    bool canTouch() const { return _canTouch; }

    /// Refused while it cannot be touched.
    BeganSign onTouchBegan(const Touch& touch) override;
    /// The touch ends with a move that sends the tool away.
    MovedSign onTouchMoved(const Touch& touch) override;

protected:
    static constexpr const char* kPickUpSound = "sfx29803105";

    explicit WashTool(MainLayer& layer, std::string_view image = {});

    /// The tool can be touched once it has arrived.
    void springIn(Vec2 place, Callback arrived = {});
    /// The same with the sound of a tool that comes in.
    void springInLoudly(Vec2 place, Callback arrived = {});
    /// A finger that holds the tool is let go, without a release.
    void springOut(Vec2 place, Callback gone);

    /// The throbs of a tool that waits to be taken: every 3 s it swells twice.
    static Step guideBeat();

    /// An unseen box that marks where the tool works.
    Node& loadMarker(Vec2 place, Size size, Vec2 anchor = {0.5, 0.5});
    /// Stops a spray that may be gone already, takes it away and forgets it.
    static void endSpray(Ref<ParticleSystem>& spray);

    MainLayer& _layer;
    /// False until an entrance has ended, and again from the start of an exit.
    bool _canTouch = false;
};

} // namespace kelvora::car
