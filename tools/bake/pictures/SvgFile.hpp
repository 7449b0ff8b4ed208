#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// A parsed SVG file that can say where in its text an element stands.
class SvgFile {
public:
    explicit SvgFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return _path; }
    pugi::xml_node root() const { return _document.document_element(); }
    /// The element with that id, or an empty node.
    pugi::xml_node find(const std::string& id) const;

    [[noreturn]] void fail(pugi::xml_node element, const std::string& problem) const;

private:
    std::string place(std::ptrdiff_t offset) const;

    std::filesystem::path _path;
    std::string _text;
    pugi::xml_document _document;
    std::map<std::string, pugi::xml_node> _byId;
};

/// The element and all elements below it, in document order.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node element);

/// Copies into the sheet's definitions whatever it refers to in other files, and checks every reference.
void inlineReferences(SvgFile& sheet);

} // namespace bake
