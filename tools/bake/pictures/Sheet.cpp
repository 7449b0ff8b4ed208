/*
 * Loads a sheet into two texts: the whole document, and a derived one with a group for each
 * export. References are inlined first, so that both texts stand alone. The derived document keeps
 * the sheet's content in a defs element, where it is not drawn but can still be referenced.
 * `addCutout` then adds a copy of each export, wrapped in groups that repeat the styles of its
 * ancestors and placed by a transform of its own.
 */
#include "Sheet.hpp"

#include "SvgFile.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace bake {
namespace {

/// The most that cairo can draw.
constexpr double kLongestSide = 32767;

/// What arranges the contact sheet rather than styling a picture.
constexpr std::array kLayoutAttributes = {"id", "x", "y", "width", "height", "viewBox", "transform"};

std::string textOf(pugi::xml_node node) {
    std::ostringstream text;
    // The raw format adds no indentation, which could otherwise show up as spaces in text
    // elements.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

// The fallback stands in for a missing or empty attribute only. "12px" fails because the parser
// stops before the end, and "inf" fails because it is not finite.
double number(const SvgFile& file, pugi::xml_node element, const char* name, std::optional<double> fallback = {}) {
    const std::string_view text = element.attribute(name).value();
    if (text.empty() && fallback) return *fallback;
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || !std::isfinite(value))
        file.fail(element, std::string(name) + " must be a plain number");
    return value;
}

double densityAt(const SvgFile& file, pugi::xml_node element, double usual) {
    // The nearest element that names a density wins. The fallback is worked out first, so a
    // malformed density further up is reported even where a nearer one overrides it.
    return element ? number(file, element, "data-density", densityAt(file, element.parent(), usual)) : usual;
}

Export describe(const SvgFile& file, pugi::xml_node element, double usualDensity) {
    Export picture{.path = element.attribute("data-picture").value(),
                   .width = number(file, element, "width"),
                   .height = number(file, element, "height")};
    if (!picture.path.ends_with(".png") && !picture.path.ends_with(".jpg"))
        file.fail(element, "the path must end in .png or .jpg");
    // A symbol draws nothing by itself; only a use of it does.
    if (std::string_view(element.name()) == "symbol") file.fail(element, "export a <use> of the symbol instead");

    const double density = densityAt(file, element, usualDensity);
    if (picture.width <= 0 || picture.height <= 0 || density <= 0)
        file.fail(element, "width, height and density must be above 0");
    // At density 2 the longest side allowed is 16383.5 units.
    if (std::max(picture.width, picture.height) * density > kLongestSide) file.fail(element, "it is too large");
    // Rounds up, so that no part is lost: 10.5 units at density 1.45 are 15.225 pixels and become
    // 16.
    picture.pixelWidth = static_cast<int>(std::ceil(picture.width * density));
    picture.pixelHeight = static_cast<int>(std::ceil(picture.height * density));
    return picture;
}

/// Nests groups in `holder` that hand down the styles which `element` has on the sheet; returns the innermost.
pugi::xml_node inheritStyles(pugi::xml_node holder, pugi::xml_node element, pugi::xml_node root) {
    if (element == root) return holder;
    // The recursion goes up first, so the outermost group is made first. The root gets no group,
    // as `load` puts its attributes on the new document.
    pugi::xml_node group = inheritStyles(holder, element.parent(), root).append_child("g");
    for (const pugi::xml_attribute attribute : element.attributes()) group.append_copy(attribute);
    for (const char* name : kLayoutAttributes) group.remove_attribute(name);
    return group;
}

void addCutout(pugi::xml_node cutouts, const SvgFile& file, pugi::xml_node element, const Export& picture) {
    std::ostringstream transform;
    // The default of 6 digits could put a wide picture off by a visible amount.
    transform.precision(10);
    // The scale comes from the rounded pixel size, so the picture fills its bitmap exactly. The
    // shift applies first: a picture of 100 x 50 units at (40, 20) with 200 x 100 pixels gets
    // scale 2 and shift -40 -20, which takes its far corner (140, 70) to (200, 100).
    transform << "scale(" << picture.pixelWidth / picture.width << ' ' << picture.pixelHeight / picture.height
              << ") translate(" << -number(file, element, "x", 0) << ' ' << -number(file, element, "y", 0) << ')';
    pugi::xml_node holder = cutouts.append_child("g");
    holder.append_attribute("id") = picture.id.c_str();
    holder.append_attribute("transform") = transform.str().c_str();

    pugi::xml_node copy = inheritStyles(holder, element.parent(), file.root()).append_copy(element);
    // The element's own transform would move it away from the origin again.
    copy.remove_attribute("transform");
    // The originals in the defs keep their ids. Copies with the same ids would make references
    // ambiguous.
    for (pugi::xml_node part : elementsOf(copy)) part.remove_attribute("id");
}

} // namespace

Sheet Sheet::load(const std::filesystem::path& path, double density) {
    SvgFile file(path);
    // Must come before anything is copied out of the file, or the copies would still refer to
    // other files.
    inlineReferences(file);
    Sheet sheet{.file = path, .whole = textOf(file.root())};

    pugi::xml_document document;
    pugi::xml_node cutouts = document.append_child("svg");
    for (const pugi::xml_attribute attribute : file.root().attributes()) cutouts.append_copy(attribute);
    // Without size and view box, a unit of the new document is a pixel of the bitmap it is drawn
    // on.
    for (const char* name : kLayoutAttributes) cutouts.remove_attribute(name);
    pugi::xml_node definitions = cutouts.append_child("defs");
    for (const pugi::xml_node child : file.root().children()) definitions.append_copy(child);

    for (const pugi::xml_node element : elementsOf(file.root())) {
        if (!element.attribute("data-picture")) continue;
        if (element == file.root()) file.fail(element, "export an element inside the sheet instead");
        Export picture = describe(file, element, density);
        // Catches repeats within this sheet only; those between sheets show once all sheets are
        // loaded.
        if (std::ranges::count(sheet.exports, picture.path, &Export::path)) file.fail(element, "exported twice");
        // Numbered by position, which makes the id unique among the cutouts.
        picture.id = "cutout." + std::to_string(sheet.exports.size());
        addCutout(cutouts, file, element, picture);
        sheet.exports.push_back(std::move(picture));
    }
    sheet.cutouts = textOf(cutouts);
    return sheet;
}

} // namespace bake
