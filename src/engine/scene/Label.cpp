/*
 * Lays the text out once, when it is set, as a row of letter pictures with their own transforms;
 * draw() only joins these to the node's transform.
 */
#include "engine/scene/Label.hpp"

#include "engine/render/Painter.hpp"
#include "engine/render/Picture.hpp"

namespace engine {
namespace {

// As res/art/common/font.svg draws the letters.
constexpr double kDrawnFontSize = 32;
constexpr double kLineHeight = 40;
constexpr double kSideMargin = 4;

// Skipping these bytes makes a longer character count once: é is C3 A9, so C3 becomes a question
// mark and A9 adds nothing.
bool continuesUtf8(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

const Picture* pictureOf(unsigned char letter) {
    const int code = letter >= ' ' && letter <= '~' ? letter : '?';
    return PictureCatalog::get().picture("font/" + std::to_string(code) + ".png");
}

} // namespace

Label::Label(std::string content, double fontSize) : _fontSize(fontSize) {
    anchor(0.5, 0.5);
    text(std::move(content));
}

Label& Label::text(std::string text) {
    _text = std::move(text);
    _letters.clear();
    const double factor = _fontSize / kDrawnFontSize;
    double pen = 0;
    for (const char letter : _text) {
        const Picture* picture = continuesUtf8(letter) ? nullptr : pictureOf(letter);
        if (!picture) continue;
        // The side margins of neighbours overlap. At font size 16 the factor is 0.5, so a first
        // picture 28 wide starts at -2 and moves the pen by 10.
        _letters.push_back({picture, {.a = factor, .d = factor, .tx = pen - kSideMargin * factor}});
        pen += (picture->size.w - 2 * kSideMargin) * factor;
    }
    return contentSize({pen, kLineHeight * factor});
}

void Label::draw(Painter& painter, const DrawState& state) {
    for (const Letter& letter : _letters)
        painter.picture(*letter.picture, state.transform * letter.place, {color(), state.alpha});
}

} // namespace engine
