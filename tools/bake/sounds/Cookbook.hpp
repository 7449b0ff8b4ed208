#pragma once

#include "Recipe.hpp"

#include <map>

namespace bake::sounds {

/// Reads recipe files. Whatever is wrong with one is thrown as a `std::runtime_error` that names file, line and recipe.
class Cookbook {
public:
    void read(const std::string& file, const std::string& text);
    /// Every sound of the files read; a part may be used from any of them.
    std::vector<Recipe> recipes() const;

private:
    struct Line {
        std::string origin;
        std::string text;
    };
    struct Entry {
        bool isPart = false;
        Line heading;
        std::vector<Line> lines;
    };

    std::vector<Layer> layOut(const Entry& entry, Recipe& recipe, int depth) const;
    std::vector<Layer> layOut(const Line& line, Recipe& recipe, int depth) const;

    std::map<std::string, Entry> _entries;
};

} // namespace bake::sounds
