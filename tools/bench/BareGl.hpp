#pragma once

#include "engine/render/Backend.hpp"

namespace bench {

/// The yardstick. It poses as a backend to learn the pages and quads of one frame, and then draws them as cheaply as
/// OpenGL allows: one ordinary texture, one buffer that never changes, one draw call.
class BareGl final : public engine::Backend {
public:
    BareGl();

    void drawFrame() const;

    engine::TextureId createTexture(int, int, int) override { return engine::TextureId{_texture}; }
    void destroyTexture(engine::TextureId) override {}
    void upload(engine::TextureId, int layer, int w, std::string_view pixels) override;
    void beginFrame(const engine::Rect&) override {}
    void clearStencil(std::uint8_t) override {}
    void draw(const engine::BatchState&, std::span<const engine::Vertex> quads) override;
    engine::Screenshot readBack(engine::Size) override { return {}; }

private:
    unsigned _program = 0;
    unsigned _texture = 0;
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
    /// x, y, u and v of each corner of each triangle.
    std::vector<std::array<float, 4>> _corners;
};

} // namespace bench
