/*
 * Takes a recipe line apart and turns its pieces into checked values. The constructor sorts the
 * line into plain words, kept in order, and named options. `take`, `option` and `number` remove
 * what they hand out, so `finish`, called last, can complain of whatever is left. Errors all go
 * through `fail`, which throws with the line's origin in front.
 */
#include "Words.hpp"

#include <charconv>
#include <sstream>

namespace bake::sounds {
namespace {

// In hertz. A glide that moves by ratios needs points above 0.
constexpr double kLowestFrequency = 20;
constexpr double kHighestFrequency = 12000;
/// Each letter stands at its semitone in the octave.
constexpr std::string_view kNoteLetters = "C D EF G A B";

std::vector<std::string> split(const std::string& word, char separator) {
    // Starting with one piece means that an empty word, or two separators in a row, yields an
    // empty piece, which both number and note parsing turn down.
    std::vector<std::string> pieces(1);
    for (const char c : word) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::optional<int> keyOf(std::string_view name) {
    if (name.size() < 2 || name.back() < '1' || name.back() > '8') return std::nullopt;
    const std::size_t semitone = kNoteLetters.find(name.front());
    const std::string_view sign = name.substr(1, name.size() - 2);
    if (semitone == std::string_view::npos || !(sign.empty() || sign == "#" || sign == "b")) return std::nullopt;
    // C4 is 12 · 5 + 0 = 60, and Eb4 is 60 + 4 - 1 = 63.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + (sign == "#") - (sign == "b");
}

} // namespace

Words::Words(std::string origin, const std::string& line) : _origin(std::move(origin)) {
    std::istringstream stream(line);
    for (std::string word; stream >> word;) {
        // Only the first equals sign divides, so a value may hold more of them. A bar on its own
        // is dropped and merely parts the words for the eye.
        if (const std::size_t equals = word.find('='); equals != std::string::npos) {
            const std::string name = word.substr(0, equals);
            if (!_options.emplace(name, word.substr(equals + 1)).second) fail("'" + name + "' is given twice");
        } else if (word != "|") {
            _words.push_back(word);
        }
    }
}

void Words::fail(const std::string& why) const {
    throw std::runtime_error(_origin + ": " + why);
}

void Words::finish() const {
    if (!_words.empty()) fail("'" + _words.front() + "' does not belong here");
    if (!_options.empty()) fail("'" + _options.begin()->first + "' is no option here");
}

std::string Words::take(const std::string& expected) {
    // `fail` throws, so the lines below can count on a word being there.
    if (_words.empty()) fail("expected " + expected);
    std::string word = std::move(_words.front());
    _words.pop_front();
    return word;
}

std::optional<std::string> Words::option(const std::string& name) {
    // Extracting removes the option, so asking for it a second time finds nothing.
    const auto found = _options.extract(name);
    return found ? std::optional(found.mapped()) : std::nullopt;
}

std::optional<double> Words::number(const std::string& name, double least, double most) {
    const auto word = option(name);
    // A missing option is no error, but one that is present must be a number in range.
    return word ? std::optional(toNumber(*word, least, most)) : std::nullopt;
}

std::vector<double> Words::glide(const std::string& word) const {
    std::vector<double> points;
    for (const auto& piece : split(word, '>')) points.push_back(toNumber(piece, kLowestFrequency, kHighestFrequency));
    return points;
}

std::vector<int> Words::chord(const std::string& word) const {
    std::vector<int> keys;
    for (const auto& name : split(word, '+')) {
        const auto key = keyOf(name);
        if (!key) fail("'" + name + "' is not a note");
        keys.push_back(*key);
    }
    return keys;
}

double Words::toNumber(const std::string& word, double least, double most) const {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so "12x" fails. The range is tested as a negation because
    // `from_chars` accepts "nan", which fails every comparison.
    if (error != std::errc() || end != word.data() + word.size() || !(value >= least && value <= most)) {
        std::ostringstream why;
        why << "'" << word << "' is not a number from " << least << " to " << most;
        fail(why.str());
    }
    return value;
}

} // namespace bake::sounds
