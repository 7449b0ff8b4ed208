#pragma once

#include "engine/render/Picture.hpp"
#include "engine/scene/Chained.hpp"

namespace kelvora::DispensaryTools {

using namespace engine;

/// A picture cut into eight triangles about its centre, which is the node's origin. Moving corners bends it.
class MeshSprite : public Chained<MeshSprite> {
public:
    /// Three corners for each triangle.
    using Corners = std::array<Vec2, 24>;

    /// With `debug` the nine points of the grid are marked.
    MeshSprite(std::string_view image, bool debug);

    Corners _vertices;
    /// From (0, 0) at the picture's top left to (1, 1) at its bottom right.
    Corners _texCoords;
    Corners& _oldVertices = _vertices;
    Corners& _oldTexcoords = _texCoords;
    /// The markers, in reading order.
    std::vector<Ref<Node>> _helpNodes;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    const Picture* _picture;
};

inline Owned<MeshSprite> createMeshSprite(std::string_view image, bool debug = false) {
    return make<MeshSprite>(image, debug);
}

} // namespace kelvora::DispensaryTools
