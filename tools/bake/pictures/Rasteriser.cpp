/*
 * Renders sheets with librsvg and cairo, into a bitmap for each export or into PNG files for
 * people to look at. `Document` parses a text once and can then draw it, or one element of it,
 * into bitmaps. Cairo surfaces borrow the bitmap's pixels and do not own them, so a bitmap must
 * outlive its surfaces and must not be resized meanwhile. The bitmaps of exports come from the
 * sheet's `cutouts`, while the sheet preview and the icon come from `whole`.
 */
#include "Rasteriser.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr double kPreviewRowWidth = 1600;
constexpr double kPreviewGap = 12;
constexpr double kCaptionHeight = 14;
// Captions are not measured; their width is estimated from the number of letters.
constexpr double kCaptionLetterWidth = 5.6;
constexpr double kPaperGrey = 0.86;
constexpr double kBoxGrey = 0.94;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Context contextOn(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

// Cairo's ARGB32 is a premultiplied 32-bit value in the machine's byte order, just as `Bitmap`
// stores it, so no conversion is needed. Four bytes a pixel also meet cairo's demand on the row
// length.
Surface surfaceOver(Bitmap& bitmap) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.w, bitmap.h, bitmap.w * 4),
            cairo_surface_destroy};
}

Bitmap blank(int w, int h) {
    // The vector starts as zeros, which are transparent pixels. The cast comes before the product,
    // so that large sides do not overflow an int.
    return {w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
}

void setGrey(const Context& context, double grey) {
    cairo_set_source_rgb(context.get(), grey, grey, grey);
}

class Document {
public:
    Document(const std::string& text, std::string name) : _name(std::move(name)) {
        GError* error = nullptr;
        _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        check(error, "");
    }

    /// The size of the view box.
    RsvgRectangle extent() const {
        gboolean hasViewBox = false;
        RsvgRectangle box{};
        // The null pointers skip width and height, of which nothing is used here.
        rsvg_handle_get_intrinsic_dimensions(_handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
        if (!hasViewBox) throw std::runtime_error(_name + ": <svg> has no viewBox");
        return box;
    }

    /// Draws one export, or without one the whole document, over the bitmap.
    void draw(Bitmap& bitmap, const Export* picture = nullptr) const {
        const Surface surface = surfaceOver(bitmap);
        // The document is fitted to the whole bitmap. Cutouts have no view box, so there one unit
        // is one pixel; a whole sheet is scaled by its view box.
        const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.w), static_cast<double>(bitmap.h)};
        GError* error = nullptr;
        // The temporary context and the id string live until the call has returned. A null id
        // draws the whole document.
        rsvg_handle_render_layer(_handle.get(), contextOn(surface).get(),
                                 picture ? ("#" + picture->id).c_str() : nullptr, &viewport, &error);
        check(error, picture ? picture->path + ": " : "");
        // Cairo may hold back drawing until the flush, and callers read the pixels directly.
        cairo_surface_flush(surface.get());
    }

private:
    // Takes over the error: the message is copied before the error is freed, and nothing happens
    // when there is none.
    void check(GError* error, const std::string& subject) const {
        if (!error) return;
        const std::string message = _name + ": " + subject + error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }

    std::string _name;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

Bitmap paper(double w, double h) {
    Bitmap bitmap = blank(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
    // The temporary surface handle goes at once, but the context holds a reference that keeps the
    // surface alive.
    const Context context = contextOn(surfaceOver(bitmap));
    setGrey(context, kPaperGrey);
    cairo_paint(context.get());
    return bitmap;
}

void save(Bitmap& bitmap, const std::filesystem::path& png) {
    if (cairo_surface_write_to_png(surfaceOver(bitmap).get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(png.string() + ": cannot be written");
}

void drawCaptioned(const Context& context, Bitmap& bitmap, const std::string& caption, const RsvgRectangle& box) {
    cairo_t* cr = context.get();
    setGrey(context, 0);
    // The caption's baseline lies a quarter of its height, 3.5 pixels, above the box.
    cairo_move_to(cr, box.x, box.y - kCaptionHeight / 4);
    cairo_show_text(cr, caption.c_str());
    setGrey(context, kBoxGrey);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
    // Shifting and scaling must not reach the next caption, so they are undone by the restore
    // below.
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    // Brings the bitmap from its own density to the size of the box: 29 pixels in a box 40 wide
    // are stretched by 40 / 29.
    cairo_scale(cr, box.width / bitmap.w, box.height / bitmap.h);
    cairo_set_source_surface(cr, surfaceOver(bitmap).get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

std::vector<Bitmap> rasterise(const Sheet& sheet) {
    const Document document(sheet.cutouts, sheet.file);
    std::vector<Bitmap> bitmaps;
    // The reference from `emplace_back` is used up before the next turn, when growth may move the
    // bitmaps.
    for (const Export& picture : sheet.exports)
        document.draw(bitmaps.emplace_back(blank(picture.pixelWidth, picture.pixelHeight)), &picture);
    return bitmaps;
}

void previewSheet(const Sheet& sheet, double scale, const std::filesystem::path& png) {
    const Document document(sheet.whole, sheet.file);
    // The view box sets the size, so a sheet without one cannot be previewed. `drawIcon` has a
    // given side and does not ask for it.
    Bitmap bitmap = paper(document.extent().width * scale, document.extent().height * scale);
    document.draw(bitmap);
    save(bitmap, png);
}

void drawIcon(const Sheet& sheet, int side, const std::filesystem::path& png) {
    const Document document(sheet.whole, sheet.file);
    Bitmap bitmap = blank(side, side);
    document.draw(bitmap);
    save(bitmap, png);
}

void previewCutouts(const Sheet& sheet, double scale, const std::filesystem::path& png) {
    std::vector<RsvgRectangle> boxes;
    double x = kPreviewGap, y = kPreviewGap, right = x, bottom = y;
    for (const Export& picture : sheet.exports) {
        // An export of 100 x 50 units at scale 2 with a path of 30 letters needs max(200, 168) +
        // 12 = 212. As the first one it gets a box of 200 x 100 at (12, 26); the next starts at x
        // 224, and a new row would start at y 138.
        const double room = std::max(picture.width * scale, kCaptionLetterWidth * picture.path.size()) + kPreviewGap;
        // An export too wide for a row still gets one to itself. If it is the first, `bottom`
        // equals `y` and no empty row arises.
        if (x + room > kPreviewRowWidth) x = kPreviewGap, y = bottom;
        boxes.push_back({x, y + kCaptionHeight, picture.width * scale, picture.height * scale});
        x += std::ceil(room);
        right = std::max(right, x);
        // Follows the lowest box so far, so that the next row clears the tallest picture above it.
        bottom = std::max(bottom, std::ceil(boxes.back().y + boxes.back().height + kPreviewGap));
    }

    Bitmap page = paper(right, bottom);
    // Drawn at the density of the export and not at `scale`, so the preview shows the pixels that
    // are baked.
    std::vector<Bitmap> bitmaps = rasterise(sheet);
    const Context context = contextOn(surfaceOver(page));
    for (std::size_t i = 0; i < boxes.size(); ++i) drawCaptioned(context, bitmaps[i], sheet.exports[i].path, boxes[i]);
    save(page, png);
}

} // namespace bake
