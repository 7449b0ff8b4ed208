#pragma once

#include "host/items/DynamicNode.hpp"

#include <array>

namespace host {

/// A glass of coloured liquid. The param `color` is its colour's number in `_colorTab`, from 1.
class LabGlass : public DynamicNode {
public:
    static constexpr std::array _colorTab{"red", "orange", "yellow", "green", "blue", "purple"};

    /// Shows and saves the colour of that number.
    void changeColor1(int index);
    int colorIndex() const { return _colorIndex; }

protected:
    LabGlass(const Params& params, const std::string& kind);

private:
    void setColorIndex(int index);

    std::string _folder;
    int _colorIndex = 1;
};

class D_testtube : public LabGlass {
public:
    static constexpr const char* TAG = "D_testtube";

    explicit D_testtube(const Params& params) : LabGlass(params, "testtube") {}
};

class D_beaker : public LabGlass {
public:
    static constexpr const char* TAG = "D_beaker";

    explicit D_beaker(const Params& params) : LabGlass(params, "beaker") {}
};

} // namespace host
