#pragma once

#include "NullBackend.hpp"

namespace bench {

/// The yardstick. It poses as a backend to learn the pages and quads of a frame, and then draws them as cheaply as
/// OpenGL allows: one ordinary texture, one draw call, no tints, shaders, stencils or canvases.
class BareGl final : public NullBackend {
public:
    BareGl();

    /// Draws the frame that it has learnt last.
    void drawFrame() const;

    void upload(engine::TextureId, int layer, int w, std::string_view pixels) override;
    void beginFrame(const engine::Rect&) override { _corners.clear(); }
    void draw(const engine::BatchState& state, std::span<const engine::Vertex> quads) override;

private:
    unsigned _program = 0;
    unsigned _texture = 0;
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
    /// x, y, u and v of each corner of each triangle.
    std::vector<std::array<float, 4>> _corners;
};

} // namespace bench
