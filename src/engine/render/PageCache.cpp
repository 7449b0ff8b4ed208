#include "engine/render/PageCache.hpp"

#include "engine/files/Files.hpp"
#include "engine/render/Picture.hpp"

namespace engine {
namespace {

using atlas::kBytesPerPixel;
using atlas::kPageSide;

/// A layer takes a megabyte.
constexpr int kFirstLayerCount = 96;
constexpr int kLayerCountStep = 40;
/// The most that every OpenGL ES 3 driver offers.
constexpr int kMostLayers = 256;
/// A page that is needed again this soon after it made way shows that the pages in use do not fit: a few seconds.
constexpr long kThrashingFrames = 300;
/// What that may grow to, to hold a floor without holding several: memory matters more than a few loads.
constexpr int kMostLayersForReturns = kFirstLayerCount + kLayerCountStep;
constexpr std::size_t kRowBytes = kPageSide * kBytesPerPixel;

std::string readPage(int page) {
    const std::string& file = PictureCatalog::get().pageFile(page);
    const auto bytes = Files::get().read(file);
    if (!bytes) throw std::runtime_error("there is no " + file);
    return atlas::decompress(*bytes);
}

std::string halve(const std::string& page) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(page.data());
    std::string half(page.size() / 4, '\0');
    char* out = half.data();
    for (std::size_t row = 0; row + 2 * kRowBytes <= page.size(); row += 2 * kRowBytes)
        for (std::size_t pixel = row; pixel < row + kRowBytes; pixel += 2 * kBytesPerPixel)
            for (const auto* in = bytes + pixel; in < bytes + pixel + kBytesPerPixel; ++in)
                *out++ = static_cast<char>(
                    (in[0] + in[kBytesPerPixel] + in[kRowBytes] + in[kRowBytes + kBytesPerPixel] + 2) / 4);
    return half;
}

} // namespace

PageCache::PageCache(Backend& backend, Batch& batch, FrameStats& stats)
    : _backend(backend), _batch(batch), _stats(stats) {
    allocate(kFirstLayerCount);
}

PageCache::~PageCache() {
    _backend.destroyTexture(_texture);
}

int PageCache::layerOf(int page, bool halved) {
    const int key = page * 2 + (halved ? 1 : 0);
    auto found = _layerByKey.find(key);
    if (found == _layerByKey.end()) {
        if (cameBackSoon(key)) grow(kMostLayersForReturns);
        const std::string pixels = halved ? halve(readPage(page)) : readPage(page);
        const int layer = vacantLayer();
        _backend.upload(_texture, layer, halved ? kPageSide / 2 : kPageSide, pixels);
        _layers[layer].key = key;
        found = _layerByKey.emplace(key, layer).first;
        ++_stats.pagesLoaded;
    }
    _layers[found->second].lastFrame = _frame;
    return found->second;
}

void PageCache::beginFrame() {
    if (const int drops = PictureCatalog::get().dropCount(); drops != _dropCount) {
        _dropCount = drops;
        for (Layer& layer : _layers)
            if (layer.lastFrame != _frame) vacate(layer);
    }
    ++_frame;
}

void PageCache::allocate(int layers) {
    if (_texture != TextureId::None) _backend.destroyTexture(_texture);
    _texture = _backend.createTexture(kPageSide, kPageSide, layers);
    _backend.upload(_texture, kWhiteLayer, 1, std::string(kBytesPerPixel, '\xff'));
    _layers.assign(layers, {});
    _layerByKey.clear();
    _madeWayAt.clear();
}

void PageCache::grow(int most) {
    const int count = static_cast<int>(_layers.size());
    if (count >= most) return;
    _batch.flush();
    allocate(std::min(count + kLayerCountStep, most));
}

bool PageCache::cameBackSoon(int key) {
    const auto left = _madeWayAt.find(key);
    if (left == _madeWayAt.end()) return false;
    const bool soon = _frame - left->second <= kThrashingFrames;
    _madeWayAt.erase(left);
    return soon;
}

int PageCache::vacantLayer() {
    const auto oldest = [this] {
        return std::ranges::min_element(_layers.begin() + kWhiteLayer + 1, _layers.end(), {}, &Layer::lastFrame);
    };
    // One frame shows more than there is room for; without more, every frame would load it all again.
    if (oldest()->lastFrame == _frame) grow(kMostLayers);
    const auto layer = oldest();
    // At the most layers, this frame's own pages make way too; the quads that still wait may sample this one.
    if (layer->lastFrame == _frame) _batch.flush();
    if (layer->key != kNoKey) _madeWayAt[layer->key] = _frame;
    vacate(*layer);
    return static_cast<int>(layer - _layers.begin());
}

void PageCache::vacate(Layer& layer) {
    _layerByKey.erase(layer.key);
    layer = {};
}

} // namespace engine
