/*
 * Closes or opens a hole in a cover by scaling the stencil of a clipping node. The stencil carries
 * the action sequence, and the callback is its last step. When closing, the returned stencil also
 * holds references to the clip and its cover, through which a caller can clear them away; when
 * opening, the clip is removed before the callback runs.
 */
#include "kelvora/com/tools/Irises.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/com/tools/Nodes.hpp"

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

/// At this scale the hole is as large as the screen.
constexpr double kWideOpen = 5.5;
constexpr double kCoverZ = 25'000;

Owned<Sprite> makeHole(const std::string& image, std::optional<Vec2> position, double scale) {
    auto hole = D::img(image);
    hole->p(position.value_or(V.centre())).scale(scale);
    return hole;
}

Node& addWallpaper(Node& clip, const std::string& image) {
    return D::img(image).to(clip, kCoverZ).anchor(0.5, 0).p(V.w_2, 0).scale(BG_SCALE);
}

Step closing(const IrisOut& options) {
    Step shrink = A::line({A::scaleTo(options.time, options.scale), A::delay(0.1)});
    // With a final scale of 0 the hole is already shut, so there is nothing left to snap.
    if (!options.isClose || options.scale <= 0) return shrink;
    // With a scale of 0.5 and the default times the hole shrinks for 0.5 seconds, waits 0.1 and
    // 0.5, swells to 0.6 and shuts: 1.5 seconds and a frame before the callback.
    return A::line({shrink, A::delay(options.delayTime), A::scaleTo(0.2, 1.2 * options.scale), A::scaleTo(0.2, 0.0001),
                    A::delay(A::kFrame)});
}

} // namespace

Node& exitSceneScale(Node& layer, const IrisOut& options) {
    ClippingNode& clip = loadHoleClip(layer, makeHole(options.imgPath, options.pos, kWideOpen), kCoverZ - 1);
    Node& hole = *clip.stencil();
    hole.line({closing(options), A::fn(options.callback)});
    auto& cover = hole.attachment<IrisCover>();
    cover._clip = clip;
    if (options.color) {
        cover._black =
            Tool::loadMask({2 * V.w, 2 * V.h}, *options.color, options.opacity).to(clip, 29'999).p(V.centre());
        // A stencil is never seen, so the rim is a second picture that keeps to it.
        Node& rim = makeHole(options.imgPath, options.pos, kWideOpen).to(layer, 25'999).opacity(options.opacity);
        const auto follow = [&rim, hole = Ref(hole)] {
            // The rim belongs to the layer and not to the clip, so it has to notice by itself that
            // the hole is gone.
            if (!hole) return rim.remove();
            rim.p(hole->point()).scale(hole->scale());
        };
        rim.cycle({A::delay(A::kFrame), A::fn(follow)});
    } else {
        cover._black = addWallpaper(clip, options.bgPath);
    }
    return hole;
}

void enterSceneScale(Node& layer, const IrisIn& options) {
    ClippingNode& clip = loadHoleClip(layer, makeHole(options.imgPath, options.pos, 0), kCoverZ);
    addWallpaper(clip, options.holeBg);
    const auto uncover = [&clip, callback = options.callback] {
        clip.remove();
        if (callback) callback();
    };
    // A scale of 1.5 gives 1.5, then 1, then wide open. With the default of 0 the cover stays shut
    // for 0.8 seconds before it opens.
    clip.stencil()->line({A::scaleTo(0.2, options.scale), A::delay(0.2), A::scaleTo(0.4, options.scale / 1.5),
                          A::scaleTo(options.time, kWideOpen), A::fn(uncover)});
}

} // namespace kelvora::DispensaryTools
