/*
 * Carries out the calls of Backend with OpenGL ES 3, with one vertex buffer that is refilled for
 * each draw and one index buffer that stays as it is. The constructor links a program for each
 * fragment shader and describes Vertex to OpenGL. In a frame, beginFrame has to come first, since
 * it binds the vertex array and buffer that draw relies on. `_target` remembers where drawing
 * goes, and drawInto alone changes it, together with the viewport.
 */
#include "engine/render/GlesBackend.hpp"

#include "engine/files/Files.hpp"

#include <GLES3/gl3.h>

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr const char* kVertexShader = "shaders/quad.vert";
/// Stands before each fragment shader.
constexpr const char* kFragmentPrelude = "shaders/prelude.glsl";
/// In the order of `Program`.
constexpr std::array kFragmentShaders = {"shaders/plain.frag", "shaders/stencil.frag", "shaders/wave.frag",
                                         "shaders/circular_cut.frag", "shaders/flow_light.frag"};
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array kQuadCorners = {0, 1, 2, 0, 2, 3};
constexpr std::size_t kBytesPerPixel = 4;

std::string readShader(const char* file) {
    auto text = Files::get().read(file);
    if (!text) throw std::runtime_error(std::string("there is no ") + file);
    return std::move(*text);
}

void attachShader(GLuint program, GLenum kind, const char* file, const std::string& prelude = {}) {
    const std::string source = prelude + readShader(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when its program does.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string(file) + ": " + log.data());
}

GLuint linkProgram(const char* fragmentFile) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentFile, readShader(kFragmentPrelude));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(std::string(fragmentFile) + " does not link");
    return program;
}

// Types other than float are normalised: a colour byte of 255 reaches the shader as 1.
void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

class GlesBackend final : public Backend {
public:
    GlesBackend() {
        for (const char* file : kFragmentShaders) {
            const GLuint program = linkProgram(file);
            _programs.push_back({program, glGetUniformLocation(program, "parameters")});
        }

        std::vector<GLushort> indices;
        // Sixteen bits are enough for an index: the last of the 4096 quads ends at vertex 4095 * 4
        // + 3 = 16383.
        for (std::size_t quad = 0; quad < kMostQuads; ++quad)
            for (const int corner : kQuadCorners) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        glGenFramebuffers(1, &_framebuffer);
        glGenVertexArrays(1, &_vertexArray);
        glGenBuffers(1, &_vertices);
        glGenBuffers(1, &_indices);
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        // The vertex array remembers this binding, so it must be bound before, and binding it
        // again in beginFrame brings the indices back. It does not remember the GL_ARRAY_BUFFER
        // binding, which beginFrame therefore repeats.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
        describeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, u));
        describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        describeAttribute(3, 4, GL_FLOAT, offsetof(Vertex, extra));
    }

    // Each call of destroyTexture takes its texture out of `_sizes`, which is what ends the loop.
    ~GlesBackend() override {
        while (!_sizes.empty()) destroyTexture(_sizes.begin()->first);
        for (const LinkedProgram& program : _programs) glDeleteProgram(program.name);
        glDeleteBuffers(1, &_indices);
        glDeleteBuffers(1, &_vertices);
        glDeleteVertexArrays(1, &_vertexArray);
        glDeleteFramebuffers(1, &_framebuffer);
    }

    TextureId createTexture(int w, int h, int layers) override {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D_ARRAY, name);
        glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, w, h, layers);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const TextureId texture{name};
        // Has to be there before drawInto, which looks up the size for the viewport.
        _sizes[texture] = {w, h};
        // New storage has undefined contents, so a texture that can be a target is cleared here.
        // It stays the target afterwards; draw notices the difference and switches by itself.
        if (layers == 1) {
            drawInto(texture);
            clearColor(0);
        }
        return texture;
    }

    void destroyTexture(TextureId texture) override {
        // Leaves the texture first, so that `_target` does not name one whose size is forgotten.
        if (texture == _target) drawInto(TextureId::None);
        const auto name = static_cast<GLuint>(texture);
        glDeleteTextures(1, &name);
        _sizes.erase(texture);
    }

    void upload(TextureId texture, int layer, int w, std::string_view pixels) override {
        // The height follows from the bytes: 1048576 of them at a width of 512 make 1048576 / 4 /
        // 512 = 512 rows.
        const auto h = static_cast<GLsizei>(pixels.size() / kBytesPerPixel / w);
        glBindTexture(GL_TEXTURE_2D_ARRAY, static_cast<GLuint>(texture));
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, w, h, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    void beginFrame(const Rect& viewport) override {
        _viewport = viewport;
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glEnable(GL_BLEND);
        drawInto(TextureId::None);
        // The viewport does not limit a clear, so the window around it turns black too.
        clearColor(1);
    }

    void clearStencil(std::uint8_t bits) override {
        // The framebuffer for textures has no stencil attached; the window's is the one that is
        // meant.
        if (_target != TextureId::None) drawInto(TextureId::None);
        // The mask holds for the clear as well, so the bits of clips that are still open survive
        // it.
        glStencilMask(bits);
        glClear(GL_STENCIL_BUFFER_BIT);
    }

    void draw(const BatchState& state, std::span<const Vertex> quads) override {
        if (state.target != _target) drawInto(state.target);
        const LinkedProgram& program = _programs[static_cast<std::size_t>(state.program)];
        glUseProgram(program.name);
        // Two vectors of four take the eight floats. A program without the uniform has location
        // -1, which OpenGL ignores.
        glUniform4fv(program.parameters, 2, state.parameters.data());
        glBindTexture(GL_TEXTURE_2D_ARRAY, static_cast<GLuint>(state.texture));
        // Colours are premultiplied, so the source is added as it is. Erasing adds nothing and
        // only scales what is there: a source alpha of 0.25 leaves three quarters.
        glBlendFunc(state.erases ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        const bool colours = state.writtenBits == 0;
        glColorMask(colours, colours, colours, colours);
        (state.testedBits || state.writtenBits ? glEnable : glDisable)(GL_STENCIL_TEST);
        // One reference value serves the test and the writing. With 128 wanted and tested and 64
        // written it is 192: the test looks at 128 alone, and GL_REPLACE stores 64 alone, because
        // of the mask below.
        glStencilFunc(GL_EQUAL, state.wantedBits | state.writtenBits, state.testedBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(state.writtenBits);

        // Gives the buffer new storage, so that an earlier draw that still reads the old vertices
        // need not be waited for.
        glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
        // Eight vertices are two quads and take 12 indices. There are indices for kMostQuads
        // quads, so a call must not bring more.
        glDrawElements(GL_TRIANGLES, quads.size() / 4 * kQuadCorners.size(), GL_UNSIGNED_SHORT, nullptr);
    }

    Screenshot readBack(Size window) override {
        drawInto(TextureId::None);
        Screenshot shot{static_cast<int>(window.w), static_cast<int>(window.h)};
        const std::size_t rowBytes = shot.w * kBytesPerPixel;
        std::vector<std::uint8_t> rgba(rowBytes * shot.h);
        glReadPixels(0, 0, shot.w, shot.h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        shot.rgb.reserve(rgba.size());
        // OpenGL delivers the bottom row first, so the rows are copied from last to first, without
        // their alpha.
        for (int row = shot.h - 1; row >= 0; --row)
            for (std::size_t at = row * rowBytes; at < (row + 1) * rowBytes; at += kBytesPerPixel)
                for (std::size_t channel = 0; channel < 3; ++channel) shot.rgb.push_back(rgba[at + channel]);
        return shot;
    }

private:
    struct LinkedProgram {
        GLuint name;
        GLint parameters;
    };

    void drawInto(TextureId target) {
        // A texture that stayed attached would keep its memory after it is deleted.
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        // None is name 0, which detaches the last texture. That works only on a framebuffer of our
        // own, so the window's is bound after it and not before.
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, static_cast<GLuint>(target), 0, 0);
        if (target == TextureId::None) glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const Rect area = target == TextureId::None ? _viewport : Rect({}, _sizes.at(target));
        glViewport(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.w),
                   static_cast<GLsizei>(area.h));
        _target = target;
    }

    static void clearColor(float alpha) {
        // A clear obeys the colour mask, which a draw that writes the stencil leaves shut.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    std::vector<LinkedProgram> _programs;
    std::map<TextureId, Size> _sizes;
    GLuint _framebuffer = 0;
    GLuint _vertexArray = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    Rect _viewport;
    TextureId _target = TextureId::None;
};

} // namespace

std::unique_ptr<Backend> makeGlesBackend() {
    return std::make_unique<GlesBackend>();
}

} // namespace engine
