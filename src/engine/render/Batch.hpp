#pragma once

#include "engine/render/Backend.hpp"

namespace engine {

/// What one frame cost.
struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    int pagesLoaded = 0;
};

/// How far drawing had come.
struct PaintMark {
    std::size_t vertices = 0;
    int quads = 0;
};

/// Gathers quads until their state changes.
class Batch {
public:
    Batch(Backend& backend, FrameStats& stats) : _backend(backend), _stats(stats) {}

    PaintMark mark() const { return {_added, _stats.quads}; }
    /// Takes back the quads added since the mark, unless some of them have already been drawn.
    void rollBack(const PaintMark& mark) {
        if (_drawn > mark.vertices) return;
        _vertices.resize(_vertices.size() - (_added - mark.vertices));
        _added = mark.vertices;
        _stats.quads = mark.quads;
    }

    void add(const BatchState& state, const std::array<Vertex, 4>& quad) {
        if (state != _state || _vertices.size() == Backend::kMostQuads * quad.size()) flush();
        _state = state;
        _vertices.insert(_vertices.end(), quad.begin(), quad.end());
        _added += quad.size();
        ++_stats.quads;
    }

    void flush() {
        if (_vertices.empty()) return;
        _backend.draw(_state, _vertices);
        _vertices.clear();
        ++_stats.drawCalls;
        _drawn = _added;
    }

private:
    Backend& _backend;
    FrameStats& _stats;
    BatchState _state;
    std::vector<Vertex> _vertices;
    /// Of all the vertices that have been added, and of those that have been drawn.
    std::size_t _added = 0;
    std::size_t _drawn = 0;
};

} // namespace engine
