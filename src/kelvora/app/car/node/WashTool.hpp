#pragma once

#include "engine/particles/ParticleSystem.hpp"
#include "kelvora/app/car/layer/MainLayer.hpp"
#include "kelvora/com/play/DraggedTool.hpp"

namespace kelvora::car {

/// What the five tools of the wash share: they spring in, and can be held until they spring out. Each follows the
/// finger by rules of its own.
class WashTool : public DraggedTool {
public:
    bool canTouch() const { return !isLocked(); }

protected:
    static constexpr double kFadeSeconds = 0.15;
    static constexpr const char* kPickUpSound = "sfx29803105";

    static inline const Beat kBeckon{{1.2, 1, 1.2, 1}};

    explicit WashTool(MainLayer& layer, std::string_view image = {});

    /// The tool can be touched once it has arrived.
    void springIn(Vec2 place, Callback arrived = {});
    /// The same with the sound of an entrance, and pulsing afterwards.
    void springInAndWait(Vec2 place);
    /// A finger that holds the tool is let go, without a release.
    void springOut(Vec2 place, Callback gone);
    /// Goes with `springOut`, for a tool whose way out can end in full view.
    void fadeAtEndOfExit();

    void scaleGuide() { openGuideAct(); }

    /// An unseen box that marks where the tool works.
    Node& loadMarker(Vec2 place, Size size, Vec2 anchor = {0.5, 0.5});
    /// Lets a spray that may be gone already die down, and forgets it.
    static void endSpray(Ref<ParticleSystem>& spray);

    MainLayer& _layer;
};

} // namespace kelvora::car
