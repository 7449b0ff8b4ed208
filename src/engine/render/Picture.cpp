/*
 * Loads the atlas index into a map from path to picture, and looks up single alpha values in the
 * packed masks. Nothing is added to the map after the constructor, so the pointers that `picture`
 * hands out stay good. The first `alphaAt` that needs a mask unpacks it into the picture, and does
 * so again after `dropCaches`.
 */
#include "engine/render/Picture.hpp"

#include "engine/files/Files.hpp"

namespace engine {

double Picture::alphaAt(Vec2 point) const {
    if (mask.compressed.empty() || !Rect({}, size).contains(point)) return 0;
    if (alphas.empty()) alphas = atlas::decompress(mask.compressed);
    const int column = std::min(static_cast<int>(point.x / size.w * mask.w), mask.w - 1);
    // Mask rows run from the top, while `point.y` runs from the bottom. With 50 rows, y = 0 gives
    // 50, which `min` brings back to the last row, 49.
    const int row = std::min(static_cast<int>((1 - point.y / size.h) * mask.h), mask.h - 1);
    return static_cast<unsigned char>(alphas.at(static_cast<std::size_t>(row) * mask.w + column)) / 255.0;
}

PictureCatalog::PictureCatalog() {
    const std::string indexFile(atlas::kIndexFile);
    const auto bytes = Files::get().read(indexFile);
    if (!bytes) throw std::runtime_error("the pictures have not been baked: there is no " + indexFile);

    atlas::Index index = atlas::decode(*bytes);
    _pageFiles = std::move(index.pages);
    for (atlas::Entry& entry : index.entries)
        _pictures[entry.path] = {.path = entry.path,
                                 .size = {entry.width, entry.height},
                                 .pixels = {entry.pixelWidth, entry.pixelHeight},
                                 .tiles = std::move(entry.tiles),
                                 .mask = std::move(entry.mask)};
}

const Picture* PictureCatalog::picture(std::string_view path) const {
    if (const auto found = _pictures.find(path); found != _pictures.end()) return &found->second;
    Files::get().reportMissing(std::string(path));
    return nullptr;
}

bool PictureCatalog::contains(std::string_view path) const {
    return _pictures.contains(path);
}

void PictureCatalog::dropCaches() {
    // Swapping with an empty string frees the memory, which `clear` need not do.
    for (auto& [path, picture] : _pictures) std::string().swap(picture.alphas);
    ++_dropCount;
}

} // namespace engine
