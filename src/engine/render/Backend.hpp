#pragma once

#include "engine/base/Geometry.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

enum class TextureId : unsigned { None };

enum class Program { Plain, Stencil, Wave, CircularCut, FlowLight };

struct Vertex {
    /// From -1 to 1 across the target.
    float x, y;
    float u, v, layer;
    /// Premultiplied.
    std::array<std::uint8_t, 4> color;
    /// Each program's shader says what it expects here.
    std::array<float, 4> extra;
};

/// All that the quads of one draw call have in common.
struct BatchState {
    /// None is the screen.
    TextureId target = TextureId::None;
    TextureId texture = TextureId::None;
    Program program = Program::Plain;
    std::array<float, 8> parameters{};
    bool erases = false;
    /// Only pixels whose stencil bits in `testedBits` equal those of `wantedBits` are drawn.
    std::uint8_t testedBits = 0;
    std::uint8_t wantedBits = 0;
    /// When there are any, these stencil bits are set instead of drawing colour.
    std::uint8_t writtenBits = 0;

    bool operator==(const BatchState&) const = default;
};

/// A frame that was read back: red, green and blue bytes, top row first.
struct Screenshot {
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> rgb;
};

/// What drawing needs of a graphics library.
class Backend {
public:
    static constexpr std::size_t kMostQuads = 4096;

    virtual ~Backend() = default;

    /// A stack of layers of premultiplied pixels. A texture of one layer starts transparent and can be a target.
    virtual TextureId createTexture(int w, int h, int layers) = 0;
    virtual void destroyTexture(TextureId texture) = 0;
    /// Fills the first rows and columns of a layer with rows of `w` pixels.
    virtual void upload(TextureId texture, int layer, int w, std::string_view pixels) = 0;

    /// Makes the window black. The screen is `viewport`, in the window's pixels.
    virtual void beginFrame(const Rect& viewport) = 0;
    virtual void clearStencil(std::uint8_t bits) = 0;
    /// Four vertices make a quad, in order around it.
    virtual void draw(const BatchState& state, std::span<const Vertex> quads) = 0;
    virtual Screenshot readBack(Size window) = 0;
};

} // namespace engine
