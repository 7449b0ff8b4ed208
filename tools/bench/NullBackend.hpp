#pragma once

#include "engine/render/Backend.hpp"

namespace bench {

/// Draws nothing, which leaves the cost and the count of what comes before OpenGL.
class NullBackend : public engine::Backend {
public:
    engine::TextureId createTexture(int, int, int) override { return engine::TextureId{++_textures}; }
    void destroyTexture(engine::TextureId) override {}
    void upload(engine::TextureId, int, int, std::string_view) override {}
    void beginFrame(const engine::Rect&) override {}
    void clearStencil(std::uint8_t) override {}
    void draw(const engine::BatchState&, std::span<const engine::Vertex>) override {}
    engine::Screenshot readBack(engine::Size) override { return {}; }

private:
    unsigned _textures = 0;
};

} // namespace bench
