#pragma once

#include "engine/scene/Chained.hpp"

#include <string>

namespace engine {

struct Picture;

/// One line of ASCII text in the node's colour; any other character shows as a question mark. It is anchored at its
/// centre and takes the size of its text.
class Label : public Chained<Label> {
public:
    Label(std::string content, double fontSize);

    const std::string& text() const { return _text; }
    Label& text(std::string text);

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    struct Letter {
        const Picture* picture;
        Affine place;
    };

    std::string _text;
    double _fontSize;
    std::vector<Letter> _letters;
};

} // namespace engine
