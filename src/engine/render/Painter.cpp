/*
 * Turns pictures, fills, surfaces and clips into quads and gives them to a Batch, which sends them
 * on when their state changes. Pictures are drawn tile by tile, from pages that the PageCache
 * keeps in layers. `pass` holds the target and the clips in force: surface replaces it and clip
 * edits its base for a while, and both put it back even when something throws. endFrame sends the
 * quads that still wait, and beginFrame calls it before it resets anything.
 */
#include "engine/render/Painter.hpp"

#include "engine/render/PageCache.hpp"
#include "engine/render/Shading.hpp"

#include <bit>
#include <utility>

namespace engine {
namespace {

/// A picture with fewer screen pixels than this for each of its own would shimmer, and is drawn from halved pages.
constexpr double kHalvingScale = 0.4;
constexpr double kSurfaceDensity = 2;
/// The longest side of a texture that every OpenGL ES 3 driver offers.
constexpr double kLongestSurfaceSide = 2048;

// Goes along the low side from left to right and back along the high one. `stretched` and
// `isShrunk` count on this order.
std::array<Vec2, 4> cornersOf(const Rect& box) {
    return {Vec2{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}};
}

Quad quadOf(const Rect& box, const Affine& transform) {
    Quad quad;
    std::ranges::transform(cornersOf(box), quad.begin(), [&](Vec2 corner) { return Corner{transform(corner)}; });
    return quad;
}

Corner between(const Corner& from, const Corner& to, double progress) {
    return {from.at + (to.at - from.at) * progress, from.alpha + (to.alpha - from.alpha) * progress};
}

/// Where a point of `part` lies when `part` is stretched over `quad`.
Corner stretched(Vec2 point, const Rect& part, const Quad& quad) {
    // Goes along the low and the high edge first, then from one to the other: in a part at the
    // origin, 10 wide and 20 high, (5, 5) lies halfway across and a quarter of the way up.
    const double across = (point.x - part.x) / part.w;
    return between(between(quad[0], quad[1], across), between(quad[3], quad[2], across), (point.y - part.y) / part.h);
}

/// Undoes a change of the painter's state however the scope is left, so that a node that throws while it draws
/// leaves the others a painter as they expect it.
template <class Undo>
class Restoring {
public:
    explicit Restoring(Undo undo) : _undo(std::move(undo)) {}
    // A copy would undo the change a second time.
    Restoring(const Restoring&) = delete;
    Restoring& operator=(const Restoring&) = delete;
    ~Restoring() { _undo(); }

private:
    Undo _undo;
};

// Both sides must be short, so a picture squeezed in one direction only keeps its full pages. At a
// pixel size of 1, a side of 200 picture pixels counts as short below 200 * 0.4 = 80 units.
bool isShrunk(const Quad& quad, Size pixels, double pixelSize) {
    const auto shorter = [&](Vec2 side, double length) {
        return side.x * side.x + side.y * side.y < std::pow(length * pixelSize * kHalvingScale, 2);
    };
    return shorter(quad[1].at - quad[0].at, pixels.w) && shorter(quad[3].at - quad[0].at, pixels.h);
}

} // namespace

struct Painter::State {
    /// The target, and the clips that hold on it.
    struct Pass {
        BatchState base;
        Size size;
        // Units for each pixel of the target: a screen 720 units high in a viewport of 1440 pixels
        // has 0.5.
        double pixelSize = 1;
    };

    // The owner is held weakly, so that the painter keeps no surface alive; endFrame destroys the
    // textures of those that are gone.
    struct SurfacePixels {
        std::weak_ptr<Surface> owner;
        TextureId texture;
    };

    /// What a corner shows.
    struct Sample {
        Vec2 place;
        std::array<float, 4> extra{};
    };

    Backend& backend;
    FrameStats stats;
    // Holds references to the members above, as `pages` does to this one too, so the order of
    // declaration matters.
    Batch batch{backend, stats};
    PageCache pages{backend, batch, stats};
    std::vector<SurfacePixels> surfaces;
    Pass pass;
    double time = 0;
    /// The stencil bits that are known to be 0 everywhere.
    std::uint8_t cleanBits = 0;
    /// Those of the clips that are open.
    std::uint8_t heldBits = 0;

    bool writesStencil() const { return pass.base.writtenBits != 0; }

    bool shows(const Quad& quad, const Paint& paint) const {
        const bool ownAlpha = paint.shader == Shader::Wave && paint.ripple.colouring == Ripple::Colouring::None;
        if (paint.alpha <= 0 && !ownAlpha) return false;
        const auto [left, right] = std::minmax({quad[0].at.x, quad[1].at.x, quad[2].at.x, quad[3].at.x});
        const auto [bottom, top] = std::minmax({quad[0].at.y, quad[1].at.y, quad[2].at.y, quad[3].at.y});
        // Tests the box around the corners. A turned quad can pass although it misses the target,
        // but none that reaches it is refused.
        return left < right && bottom < top && right > 0 && top > 0 && left < pass.size.w && bottom < pass.size.h;
    }

    void add(BatchState state, TextureId texture, int layer, const Quad& quad, const std::array<Sample, 4>& samples,
             const Paint& paint) {
        // A stencil draws no colour, so the paint's blend is dropped, which also keeps quads of
        // different blends in one batch.
        const Blend blend = writesStencil() ? Blend::Normal : paint.blend;
        state.texture = texture;
        state.erases = blend == Blend::Erase;
        std::array<Vertex, 4> vertices;
        // Positions go from 0 to the pass's size over to -1 to 1: 320 of 1280 becomes 320 / 1280 *
        // 2 - 1 = -0.5.
        for (std::size_t i = 0; i < quad.size(); ++i)
            vertices[i] = {static_cast<float>(quad[i].at.x / pass.size.w * 2 - 1),
                           static_cast<float>(quad[i].at.y / pass.size.h * 2 - 1),
                           static_cast<float>(samples[i].place.x),
                           static_cast<float>(samples[i].place.y),
                           static_cast<float>(layer),
                           shading::premultiplied(paint.color, paint.alpha * quad[i].alpha, blend),
                           samples[i].extra};
        batch.add(state, vertices);
    }

    /// Each clip takes a stencil bit of its own, so that the stencil is seldom cleared.
    std::uint8_t takeStencilBit() {
        // Clears all bits that no open clip holds. With 128 and 64 held, 63 remains and 32 is
        // given out next; with eight clips open nothing remains, and the ninth throws.
        if (cleanBits == 0) {
            cleanBits = ~heldBits;
            if (cleanBits == 0) throw std::runtime_error("clips are nested too deeply");
            // Quads that still wait may test or write the bits that are about to be cleared.
            batch.flush();
            backend.clearStencil(cleanBits);
        }
        const std::uint8_t bit = std::bit_floor(cleanBits);
        cleanBits ^= bit;
        heldBits |= bit;
        return bit;
    }

    // The density counts only when the texture is made. Later calls find the same texture, with
    // all that was stamped on it before.
    TextureId textureOf(const std::shared_ptr<Surface>& surface, double density) {
        for (const SurfacePixels& pixels : surfaces)
            if (pixels.owner.lock() == surface) return pixels.texture;
        const auto side = [&](double length) { return std::max(1, static_cast<int>(std::lround(length * density))); };
        surfaces.push_back({surface, backend.createTexture(side(surface->size.w), side(surface->size.h), 1)});
        return surfaces.back().texture;
    }
};

Painter::Painter(Backend& backend) : _state(new State{backend}) {}

Painter::~Painter() {
    for (const auto& pixels : _state->surfaces) _state->backend.destroyTexture(pixels.texture);
}

void Painter::beginFrame(Size screen, const Rect& viewport, double time) {
    // A frame that was ended by an exception has left its quads behind.
    endFrame();
    // Comes after endFrame, whose flush would otherwise count for the new frame.
    _state->stats = {};
    _state->pass = {.size = screen, .pixelSize = screen.h / viewport.h};
    _state->time = time;
    // No bit is known to be clean yet, so the first clip of the frame clears the stencil.
    _state->cleanBits = 0;
    _state->heldBits = 0;
    _state->pages.beginFrame();
    _state->backend.beginFrame(viewport);
}

void Painter::endFrame() {
    // Comes first because waiting quads may use a texture that is destroyed below.
    _state->batch.flush();
    std::erase_if(_state->surfaces, [this](const State::SurfacePixels& pixels) {
        if (pixels.owner.expired()) _state->backend.destroyTexture(pixels.texture);
        return pixels.owner.expired();
    });
}

const FrameStats& Painter::stats() const {
    return _state->stats;
}

double Painter::pixelSize() const {
    return _state->pass.pixelSize;
}

void Painter::picture(const Picture& picture, const Affine& transform, const Paint& paint) {
    this->picture(picture, Rect({}, picture.size), transform, paint);
}

void Painter::picture(const Picture& picture, const Rect& part, const Affine& transform, const Paint& paint) {
    this->picture(picture, part, quadOf(part, transform), paint);
}

void Painter::picture(const Picture& picture, const Rect& part, const Quad& quad, const Paint& paint) {
    State& state = *_state;
    if (!state.shows(quad, paint)) return;

    BatchState batchState = state.pass.base;
    // In a stencil, clip has already set the program and its threshold, which the paint must not
    // replace.
    if (!state.writesStencil()) shading::choose(batchState, paint, picture, state.time);
    const Vec2 density{picture.pixels.w / picture.size.w, picture.pixels.h / picture.size.h};
    const bool waves = batchState.program == Program::Wave;
    // A wave can carry pixels out of their tile, so each piece is made this much taller above and
    // below, within the part.
    const double reach = waves ? shading::reach(paint) * picture.size.h : 0;
    const bool halved = !waves && isShrunk(quad, {part.w * density.x, part.h * density.y}, pixelSize());

    for (const atlas::Tile& tile : picture.tiles) {
        const double left = std::max(tile.x / density.x, part.x);
        const double right = std::min((tile.x + tile.w) / density.x, part.right());
        // Tiles count down from the top, units up from the bottom. In a picture 100 high at
        // density 2, a tile with y 20 and h 40 reaches from 100 - 60 / 2 = 70 to 100 - 20 / 2 =
        // 90.
        const double bottom = std::max(picture.size.h - (tile.y + tile.h) / density.y - reach, part.y);
        const double top = std::min(picture.size.h - tile.y / density.y + reach, part.top());
        if (left >= right || bottom >= top) continue;

        const std::array<Vec2, 4> points = {Vec2{left, bottom}, {right, bottom}, {right, top}, {left, top}};
        Quad piece;
        std::array<State::Sample, 4> samples;
        for (std::size_t i = 0; i < points.size(); ++i) {
            piece[i] = stretched(points[i], part, quad);
            const Vec2 onPage{tile.pageX - tile.x + points[i].x * density.x,
                              tile.pageY - tile.y + (picture.size.h - points[i].y) * density.y};
            // A halved page fills half of its layer each way: pixel 512 of the page lies at 512 /
            // 1024 = 0.5.
            samples[i] = {onPage / (halved ? 2 * atlas::kPageSide : atlas::kPageSide),
                          shading::extra(paint, picture, tile, points[i], piece[i].at / state.pass.pixelSize)};
        }
        if (!state.shows(piece, paint)) continue;
        // Can replace the texture, so it needs a statement of its own before `texture()` is asked:
        // the order of arguments within a call is not fixed.
        const int layer = state.pages.layerOf(tile.page, halved);
        state.add(batchState, state.pages.texture(), layer, piece, samples, paint);
    }
}

void Painter::fill(const Quad& quad, const Paint& paint) {
    // The empty samples put all corners at (0, 0), on the white pixel, and clamping at the edge
    // keeps its neighbours out.
    if (_state->shows(quad, paint))
        _state->add(_state->pass.base, _state->pages.texture(), PageCache::kWhiteLayer, quad, {}, paint);
}

void Painter::fill(const Rect& box, const Affine& transform, const Paint& paint) {
    fill(quadOf(box, transform), paint);
}

void Painter::surface(const std::shared_ptr<Surface>& surface, const Affine& transform, const Paint& paint) {
    State& state = *_state;
    const Size size = surface->size;
    const Quad quad = quadOf(Rect({}, size), transform);
    // Stamps stay pending while the surface is out of sight, and are drawn once it shows.
    if (!state.shows(quad, paint)) return;

    // A surface 1280 units wide gets 2048 / 1280 = 1.6 pixels for each unit instead of 2.
    const double density = std::min(kSurfaceDensity, kLongestSurfaceSide / std::max(size.w, size.h));
    const TextureId texture = state.textureOf(surface, density);
    // The new base has no stencil bits: outer clips do not hold inside the texture, only for the
    // quad that lays it on.
    const State::Pass outer = std::exchange(state.pass, {{.target = texture}, size, 1 / density});
    {
        const Restoring back([&] { state.pass = outer; });
        for (const Surface::Stamp& stamp : std::exchange(surface->pending, {}))
            picture(*stamp.picture, stamp.transform, stamp.paint);
    }
    // The outer pass is back by now, and add scales by its size. The changed target makes the
    // batch draw the stamps before this quad samples them. A texture that was drawn into has its
    // bottom row at 0, so v runs upwards here.
    state.add(outer.base, texture, 0, quad, {{{{0, 0}}, {{1, 0}}, {{1, 1}}, {{0, 1}}}}, paint);
}

void Painter::clip(const ClipRule& rule, const std::function<void()>& stencil, const std::function<void()>& content) {
    State& state = *_state;
    BatchState& base = state.pass.base;
    const BatchState outer = base;
    const std::uint8_t bit = state.takeStencilBit();
    // The bit is given back but not marked clean, so it is not taken again before a clear.
    const Restoring release([&] {
        base = outer;
        state.heldBits ^= bit;
    });
    const int quadsBefore = state.stats.quads;

    base.program = Program::Stencil;
    base.parameters = {static_cast<float>(rule.alphaThreshold)};
    base.writtenBits = bit;
    stencil();
    base = outer;

    // Without a quad the stencil covers nothing: an inverted clip then shows its content untested,
    // and a usual one skips it.
    if (state.stats.quads > quadsBefore) {
        // Inverted, the bit is tested but not wanted, so the content shows where it is 0.
        base.testedBits |= bit;
        if (!rule.inverted) base.wantedBits |= bit;
        content();
        base = outer;
    } else if (rule.inverted) {
        content();
    }
}

PaintMark Painter::mark() const {
    return _state->batch.mark();
}

void Painter::rollBack(const PaintMark& mark) {
    _state->batch.rollBack(mark);
}

} // namespace engine
