/*
 * Parses and checks SVG files, and copies what a sheet borrows from other files into the sheet.
 * The constructor indexes the ids and rejects repeated ones, so a lookup has one answer. `Inliner`
 * rewrites the references of the sheet's elements: one into another file opens that file, copies
 * the target into a new defs element and relinks the copy in turn, so that borrowings of
 * borrowings follow. Nodes are only handles into a document, so an `SvgFile` must live as long as
 * its nodes are used.
 */
#include "SvgFile.hpp"

#include "Disk.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

// Lists an element before its children, in document order. `borrow` relies on this to pair a copy
// with its original.
void collect(pugi::xml_node element, std::vector<pugi::xml_node>& into) {
    into.push_back(element);
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) collect(child, into);
}

/// Only what is used is copied, so a new shape in a shared file leaves the other sheets' bakes valid.
class Inliner {
public:
    explicit Inliner(SvgFile& sheet) : _sheet(sheet) {}

    void run() {
        // Listed before the defs are added, so the loop meets only the sheet's own elements;
        // `borrow` relinks the copies itself.
        const auto elements = elementsOf(_sheet.root());
        _definitions = _sheet.root().append_child("defs");
        for (const pugi::xml_node element : elements) relink(element, _sheet, element);
    }

private:
    /// Points the references of `copy`, which `file` holds as `original`, into the sheet itself.
    void relink(pugi::xml_node copy, const SvgFile& file, pugi::xml_node original) {
        constexpr std::string_view kUrl = "url(";
        for (pugi::xml_attribute attribute : copy.attributes()) {
            std::string value = attribute.value();
            // Covers both "href" and "xlink:href".
            if (std::string_view(attribute.name()).ends_with("href")) value = resolve(value, file, original);
            // An attribute such as style may hold several of these. The search goes on from the
            // replaced reference.
            for (auto at = value.find(kUrl); at != std::string::npos; at = value.find(kUrl, at)) {
                at = value.find_first_not_of("'\" ", at + kUrl.size());
                const auto end = value.find_first_of("'\" )", at);
                // Also reached when nothing follows the bracket, since a search from `npos` finds
                // nothing.
                if (end == std::string::npos) file.fail(original, "url( is not closed");
                value.replace(at, end - at, resolve(value.substr(at, end - at), file, original));
            }
            attribute.set_value(value.c_str());
        }
    }

    std::string resolve(const std::string& reference, const SvgFile& from, pugi::xml_node element) {
        const auto hash = reference.find('#');
        if (hash == std::string::npos) from.fail(element, "\"" + reference + "\" names no element");
        const std::string id = reference.substr(hash + 1);
        // A reference that starts with # means the file it stands in, which for a borrowed element
        // is not the sheet.
        const SvgFile& file = hash == 0 ? from : open(reference.substr(0, hash), from, element);
        const pugi::xml_node target = file.find(id);
        if (!target) from.fail(element, "there is no \"" + reference + "\"");
        // A borrowed element may refer back to the sheet, whose elements need no copy.
        if (&file == &_sheet) return "#" + id;

        // The element "oak" of "shared/wood.svg" becomes "shared.wood.oak".
        const std::string newId =
            file.path().parent_path().filename().string() + "." + file.path().stem().string() + "." + id;
        // The id is noted before the copy is made. Later references reuse the copy, and elements
        // that refer to each other in a circle do not recurse for ever.
        if (_borrowed.insert(newId).second) borrow(target, file, newId);
        return "#" + newId;
    }

    void borrow(pugi::xml_node target, const SvgFile& file, const std::string& newId) {
        pugi::xml_node copy = _definitions.append_copy(target);
        const auto originals = elementsOf(target);
        auto copies = elementsOf(copy);
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // Ids inside the copy could clash with the sheet's. A reference to an inner element
            // borrows that element separately, under its own new id.
            copies[i].remove_attribute("id");
            // Otherwise `Sheet::load` would take the borrowed copy for an export of this sheet.
            copies[i].remove_attribute("data-picture");
            // The original goes along so that errors give its place in the file it came from.
            relink(copies[i], file, originals[i]);
        }
        // Set after the loop, which strips the ids of all copies, this one's included.
        copy.append_attribute("id") = newId.c_str();
    }

    const SvgFile& open(const std::string& name, const SvgFile& from, pugi::xml_node element) {
        // Different spellings of a path lead to the same key, so a file is parsed once.
        const auto path = std::filesystem::weakly_canonical(from.path().parent_path() / name);
        if (!std::filesystem::is_regular_file(path)) from.fail(element, "there is no file \"" + name + "\"");
        // A sheet that is referred to by its file name must not be loaded a second time as a
        // stranger.
        if (std::filesystem::equivalent(path, _sheet.path())) return _sheet;
        // References into a map stay valid as it grows. `borrow` needs that, because relinking may
        // open more files while it still uses this one.
        return _others.try_emplace(path, path).first->second;
    }

    SvgFile& _sheet;
    pugi::xml_node _definitions;
    std::map<std::filesystem::path, SvgFile> _others;
    std::set<std::string> _borrowed;
};

} // namespace

SvgFile::SvgFile(std::filesystem::path path) : _path(std::move(path)), _text(readFile(_path)) {
    const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
    if (!result) throw std::runtime_error(place(result.offset) + ": " + result.description());
    if (std::string_view(root().name()) != "svg") fail(root(), "the outermost element must be <svg>");

    // The parser accepts repeated attributes, so they are looked for here.
    for (const pugi::xml_node element : elementsOf(root())) {
        std::set<std::string_view> names;
        for (const pugi::xml_attribute attribute : element.attributes())
            if (!names.insert(attribute.name()).second)
                fail(element, std::string(attribute.name()) + " is given twice");
        const pugi::xml_attribute id = element.attribute("id");
        // Filled only here, so `find` does not know the ids that inlining adds later.
        if (id && !_byId.emplace(id.value(), element).second) fail(element, "the id is used twice");
    }
}

pugi::xml_node SvgFile::find(const std::string& id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? pugi::xml_node() : found->second;
}

void SvgFile::fail(pugi::xml_node element, const std::string& problem) const {
    std::string tag = element.name();
    for (const char* name : {"id", "data-picture"})
        if (const pugi::xml_attribute attribute = element.attribute(name))
            tag += std::string(" ") + name + "=\"" + attribute.value() + "\"";
    throw std::runtime_error(place(element.offset_debug()) + ": <" + tag + ">: " + problem);
}

std::string SvgFile::place(std::ptrdiff_t offset) const {
    const auto end = _text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_text));
    return _path.string() + ":" + std::to_string(1 + std::count(_text.begin(), end, '\n'));
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node element) {
    std::vector<pugi::xml_node> elements;
    collect(element, elements);
    return elements;
}

void inlineReferences(SvgFile& sheet) {
    Inliner(sheet).run();
}

} // namespace bake
