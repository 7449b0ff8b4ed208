/*
 * Turns an index of pictures into bytes and back, and packs byte strings with zstd. Writer and
 * Reader both walk an entry through `fields`, so one reads in the order in which the other writes.
 * The version goes first, and decode reads nothing further unless it matches. Compression stands
 * apart: encode and decode do not call it.
 */
#include "engine/render/AtlasFormat.hpp"

#include <zstd.h>

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace engine::atlas {
namespace {

constexpr int kCompressionLevel = 3;

template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

/// The one description of the layout, for both directions. The byte order is the machine's: data is baked where it
/// is built.
void fields(auto& archive, auto& entry) {
    archive(entry.path);
    archive(entry.width);
    archive(entry.height);
    archive(entry.pixelWidth);
    archive(entry.pixelHeight);
    archive(entry.tiles);
    archive(entry.mask.w);
    archive(entry.mask.h);
    archive(entry.mask.compressed);
}

struct Writer {
    std::string bytes;

    // A Tile goes out whole through this overload, as 28 bytes, so a change to its members changes
    // the layout although `fields` does not name them.
    void operator()(const Plain auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void operator()(const Entry& entry) { fields(*this, entry); }
    void operator()(const std::string& text) {
        (*this)(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }
    template <class T>
    void operator()(const std::vector<T>& list) {
        (*this)(static_cast<std::uint32_t>(list.size()));
        for (const T& element : list) (*this)(element);
    }
};

struct Reader {
    std::string_view rest;

    std::string_view take(std::size_t count) {
        // The reads all come through here, so a length that points past the end throws before
        // anything is copied.
        if (count > rest.size()) throw std::runtime_error("the picture index is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }
    std::uint32_t number() {
        std::uint32_t value = 0;
        (*this)(value);
        return value;
    }

    void operator()(Plain auto& value) { std::memcpy(&value, take(sizeof value).data(), sizeof value); }
    void operator()(Entry& entry) { fields(*this, entry); }
    void operator()(std::string& text) { text = take(number()); }
    template <class T>
    void operator()(std::vector<T>& list) {
        // Grows by one element at a time instead of reserving by the count, so that a damaged
        // count runs into the end of the bytes and throws.
        for (std::uint32_t left = number(); left > 0; --left) (*this)(list.emplace_back());
    }
};

std::size_t checked(std::size_t result) {
    if (ZSTD_isError(result)) throw std::runtime_error(std::string("bad picture data: ") + ZSTD_getErrorName(result));
    return result;
}

} // namespace

std::string encode(const Index& index) {
    Writer write;
    write(kVersion);
    write(index.pages);
    write(index.entries);
    // A member is not moved out by a plain return; without the move the whole string would be
    // copied.
    return std::move(write.bytes);
}

Index decode(std::string_view bytes) {
    Reader read{bytes};
    if (read.number() != kVersion) throw std::runtime_error("the pictures were baked for another version");
    Index index;
    read(index.pages);
    read(index.entries);
    return index;
}

std::string compress(std::string_view bytes) {
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    // The string starts at the largest size the result can have and is then cut to what was
    // written.
    packed.resize(checked(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kCompressionLevel)));
    packed.shrink_to_fit();
    return packed;
}

std::string decompress(std::string_view bytes) {
    const unsigned long long size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN)
        throw std::runtime_error("bad picture data");
    std::string plain(size, '\0');
    checked(ZSTD_decompress(plain.data(), plain.size(), bytes.data(), bytes.size()));
    return plain;
}

} // namespace engine::atlas
