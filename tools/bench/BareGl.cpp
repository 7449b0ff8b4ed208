/*
 * Gathers the quads of a frame as plain triangles and draws them in a single call. `upload` lays
 * the atlas pages side by side in one large texture, `draw` converts each vertex to a place in it,
 * and `drawFrame` sends the whole list, which stays until the next `beginFrame`. The constructor
 * already makes OpenGL objects, so a context has to be current by then.
 */
#include "BareGl.hpp"

#include "engine/render/AtlasFormat.hpp"

#include <GLES3/gl3.h>

namespace bench {
namespace {

using engine::atlas::kBytesPerPixel;
using engine::atlas::kPageSide;

// The texture is a square of pages, which makes room for 144.
constexpr int kPagesAcross = 12;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 place;
void main() { place = corner.zw; gl_Position = vec4(corner.xy, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D atlas;
in vec2 place;
out vec4 pixel;
void main() { pixel = texture(atlas, place); })";

} // namespace

BareGl::BareGl() : _program(glCreateProgram()) {
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(_program, shader);
    }
    glLinkProgram(_program);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPagesAcross * kPageSide, kPagesAcross * kPageSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    // The attribute reads from the buffer bound at this moment, so the binding must come first.
    // Stride 0 means tightly packed, as the arrays of four floats are.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void BareGl::upload(engine::TextureId, int layer, int w, std::string_view pixels) {
    // Layer 14 goes to column 2 of row 1. The height follows from the number of bytes, so `pixels`
    // must hold whole rows of `w`.
    glTexSubImage2D(GL_TEXTURE_2D, 0, layer % kPagesAcross * kPageSide, layer / kPagesAcross * kPageSide, w,
                    static_cast<GLsizei>(pixels.size() / kBytesPerPixel / w), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void BareGl::draw(const engine::BatchState& state, std::span<const engine::Vertex> quads) {
    // Only quads that go straight to the screen are kept.
    if (state.writtenBits != 0 || state.target != engine::TextureId::None) return;
    // Four vertices make a quad, and two triangles that share the edge from 0 to 2 make six
    // corners of it.
    for (std::size_t first = 0; first < quads.size(); first += 4)
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const engine::Vertex& vertex = quads[first + corner];
            // A `u` of 0.5 on layer 14 becomes (2 + 0.5) / 12, about 0.21 of the texture's width.
            const float row = std::floor(vertex.layer / kPagesAcross);
            const float column = vertex.layer - row * kPagesAcross;
            _corners.push_back(
                {vertex.x, vertex.y, (column + vertex.u) / kPagesAcross, (row + vertex.v) / kPagesAcross});
        }
}

void BareGl::drawFrame() const {
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(_program);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(_corners).size_bytes(), _corners.data(), GL_STREAM_DRAW);
    // The game's renderer draws in the same context between these frames, so the state is set
    // afresh each time. Colours are blended as already multiplied by their alpha.
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_corners.size()));
}

} // namespace bench
