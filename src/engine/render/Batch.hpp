#pragma once

#include "engine/render/Backend.hpp"

namespace engine {

/// What one frame cost.
struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    int pagesLoaded = 0;
};

/// Gathers quads until their state changes.
class Batch {
public:
    Batch(Backend& backend, FrameStats& stats) : _backend(backend), _stats(stats) {}

    void add(const BatchState& state, const std::array<Vertex, 4>& quad) {
        if (state != _state || _vertices.size() == Backend::kMostQuads * quad.size()) flush();
        _state = state;
        _vertices.insert(_vertices.end(), quad.begin(), quad.end());
        ++_stats.quads;
    }

    void flush() {
        if (_vertices.empty()) return;
        _backend.draw(_state, _vertices);
        _vertices.clear();
        ++_stats.drawCalls;
    }

private:
    Backend& _backend;
    FrameStats& _stats;
    BatchState _state;
    std::vector<Vertex> _vertices;
};

} // namespace engine
