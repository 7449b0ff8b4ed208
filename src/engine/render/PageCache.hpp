#pragma once

#include "engine/render/Batch.hpp"

#include <unordered_map>

namespace engine {

/// Keeps the pages that are being drawn in the layers of a single texture, so that pictures of any atlases share a
/// draw call. A page is loaded when it is first drawn and makes way when it has been unused for longest. There are more
/// layers once a frame needs more, or once pages keep coming back soon after making way, as they do while scrolling
/// along a floor that shows more pages than there is room for.
class PageCache {
public:
    /// Its first pixel is white, for plain colour.
    static constexpr int kWhiteLayer = 0;

    /// The batch is flushed before a layer that it may use is changed.
    PageCache(Backend& backend, Batch& batch, FrameStats& stats);
    ~PageCache();
    PageCache(const PageCache&) = delete;
    PageCache& operator=(const PageCache&) = delete;

    /// Can change with each call of `layerOf`.
    TextureId texture() const { return _texture; }
    /// A halved page fills a quarter of its layer. Throws when the page cannot be read.
    int layerOf(int page, bool halved);

    void beginFrame();

private:
    static constexpr int kNoKey = -1;

    struct Layer {
        int key = kNoKey;
        long lastFrame = 0;
    };

    void allocate(int layers);
    /// Starts again with more layers, but no more than `most`.
    void grow(int most);
    /// Whether the page made way for another only a little while ago.
    bool cameBackSoon(int key);
    int vacantLayer();
    void vacate(Layer& layer);

    Backend& _backend;
    Batch& _batch;
    FrameStats& _stats;
    TextureId _texture = TextureId::None;
    std::vector<Layer> _layers;
    std::unordered_map<int, int> _layerByKey;
    /// The frame in which each page that made way for another did so.
    std::unordered_map<int, long> _madeWayAt;
    long _frame = 0;
    int _dropCount = 0;
};

} // namespace engine
