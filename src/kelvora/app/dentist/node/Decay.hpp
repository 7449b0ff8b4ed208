#pragma once

#include "engine/scene/Sprite.hpp"
#include "kelvora/app/dentist/node/Effects.hpp"
#include "kelvora/app/dentist/node/ToothConfig.hpp"

namespace kelvora::dentist {

/// The decay of one tooth: a smooth surface that the drill rubs off, over cracked pieces that it breaks.
class Decay {
public:
    struct Drilled {
        bool hit = false;
        /// Where the piece stood, if the hit broke it.
        std::optional<Vec2> brokenAt;
    };

    /// Puts the surface and the pieces on `view`.
    Decay(Node& view, const ToothConfig& tooth);

    /// Hits the first piece under the end of the stroke, and rubs along it. Both are world points.
    Drilled drill(Vec2 startPos, Vec2 endPos);
    bool isCleared() const { return _cavityFragments.empty(); }
    void setVisible(bool visible);

private:
    struct Piece {
        Ref<Sprite> picture;
        int _drillCount = 0;
    };

    void overEvent(Piece& piece);

    Ref<Canvas> _cavityTexture;
    /// The pieces not yet broken, in the order in which they were made, which decides the one hit where they overlap.
    std::vector<Piece> _cavityFragments;
};

} // namespace kelvora::dentist
