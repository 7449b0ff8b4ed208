/*
 * Turns the text of recipe files into lists of layers, in two passes. Reading only sorts lines
 * under their headings, so a part may stand after its use or in another file, provided that all
 * files are read before the recipes are asked for. Laying out then parses each line, follows its
 * uses down into parts, and applies timing, gain, pitch and repeats on the way back up. Along the
 * way it gathers the text from which the baker tells whether a sound has changed.
 */
#include "Cookbook.hpp"

#include "Words.hpp"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <sstream>

namespace bake::sounds {
namespace {

// Bounds the nesting of parts, which is how a part that leads back to itself is caught.
constexpr int kDeepestUse = 8;
constexpr double kLongestTime = 180;
constexpr double kKnockLength = 0.1;

const std::map<std::string, Source> kSources = {{"notes", Source::Notes},     {"tone", Source::Tone},
                                                {"noise", Source::Noise},     {"knock", Source::Knock},
                                                {"bubbles", Source::Bubbles}, {"voice", Source::Voice}};
const std::map<std::string, Shape> kShapes = {{"hit", Shape::Hit}, {"swell", Shape::Swell}, {"hold", Shape::Hold}};
/// General MIDI programs. Each one costs time to decode, so the band is kept small.
const std::map<std::string, int> kInstruments = {{"celesta", 8},  {"glockenspiel", 9}, {"vibraphone", 11},
                                                 {"marimba", 12}, {"bass", 32},        {"pizzicato", 45},
                                                 {"harp", 46},    {"ocarina", 79},     {"woodblock", 115}};

// Each word takes up one step. A note followed by two '-' starts at 0 with length 3, and the next
// note starts at 3.
void readNotes(Words& words, Layer& layer) {
    layer.program = words.choose(kInstruments, words.take("an instrument"));
    layer.step = words.number("step", 0.01, 10).value_or(layer.step);
    std::size_t chordSize = 0;
    for (int step = 0; !words.empty(); ++step) {
        const std::string word = words.take("a note");
        if (word == ".") {
            // After a rest there is nothing to hold, so a '-' that follows is refused.
            chordSize = 0;
        } else if (word == "-") {
            if (chordSize == 0) words.fail("'-' has no note to hold");
            // The notes of a chord are added together, so the last chordSize notes are the ones
            // being held.
            std::for_each_n(layer.notes.rbegin(), chordSize, [](Note& note) { ++note.length; });
        } else {
            const std::vector<int> chord = words.chord(word);
            chordSize = chord.size();
            for (const int key : chord) layer.notes.push_back({.key = key, .start = step});
        }
    }
    if (layer.notes.empty()) words.fail("there are no notes");
}

// Options that are not given leave the layer's value as it was, so defaults for a source must be
// set before its options are read.
void readSynthesised(Words& words, Layer& layer, bool inLoop) {
    const auto read = [&](const char* name, double& value, double least, double most) {
        value = words.number(name, least, most).value_or(value);
    };
    layer.glide = words.glide(words.take("a frequency"));
    if (layer.source == Source::Knock) layer.length = kKnockLength;
    read("for", layer.length, 0.01, kLongestTime);
    // A length of 0 means the whole loop, which has no meaning without one.
    if (layer.length == 0 && !inLoop) words.fail("'for' is needed outside a loop");
    if (layer.source == Source::Knock) return;

    // These two hold by default instead of starting with a hit, but an explicit shape still wins.
    if (layer.source == Source::Bubbles || layer.source == Source::Voice) layer.shape = Shape::Hold;
    if (const auto shape = words.option("shape")) layer.shape = words.choose(kShapes, *shape);
    read("attack", layer.attack, 0.002, kLongestTime);
    read("release", layer.release, 0.002, kLongestTime);
    read("flutter", layer.flutter, 0.1, 200);
    read("depth", layer.depth, 0, 1);
    if (layer.source == Source::Noise) read("width", layer.width, 0.05, 5);
    if (layer.source == Source::Bubbles) read("rate", layer.rate, 1, 1000);
    if (layer.source == Source::Tone) read("bright", layer.bright, 0, 0.95);
    if (layer.source == Source::Tone || layer.source == Source::Voice) read("vibrato", layer.vibrato, 0.1, 100);
    if (layer.source == Source::Voice) {
        layer.vowels = words.option("vowels").value_or(layer.vowels);
        if (layer.vowels.empty() || layer.vowels.find_first_not_of("aeiou") != std::string::npos) {
            words.fail("'vowels' takes the letters a, e, i, o and u");
        }
    }
}

} // namespace

void Cookbook::read(const std::string& file, const std::string& text) {
    std::istringstream lines(text);
    // Null until the file's first heading, so lines cannot slip into an entry of the file before.
    // The pointer stays good while entries are added, because a map does not move its elements.
    Entry* entry = nullptr;
    std::string id;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines and comments are skipped, so that messages give the true
        // line.
        const std::string place = file + ":" + std::to_string(++number) + ": ";
        std::istringstream stream(line);
        std::string first;
        if (!(stream >> first) || first.starts_with('#')) continue;

        if (first == "sound" || first == "part") {
            std::string description, options;
            // The quote is checked for first because std::quoted would also accept a bare word.
            const bool described = (stream >> id >> std::ws).peek() == '"' && stream >> std::quoted(description);
            std::getline(stream, options);
            const Words heading(place + id, "");
            if (!described || description.empty()) heading.fail("the id is not followed by what is heard, in quotes");
            if (!std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c); })) {
                heading.fail("an id has only letters and digits");
            }
            // Only the options are kept, not the description, so rewording that does not cause a
            // new bake.
            const auto [found, isNew] = _entries.try_emplace(id, Entry{first == "part", {place + id, options}, {}});
            if (!isNew) heading.fail("made twice, first at " + found->second.heading.origin);
            entry = &found->second;
        } else if (!entry) {
            throw std::runtime_error(place + "expected 'sound' or 'part'");
        } else if (first == "|" && !entry->lines.empty()) {
            // A continued line keeps the origin of the line it began on, and messages name that
            // one.
            entry->lines.back().text += " " + line;
        } else {
            entry->lines.push_back({place + id, line});
        }
    }
}

// Sounds come out in order of id, whatever order the files were read in.
std::vector<Recipe> Cookbook::recipes() const {
    std::vector<Recipe> recipes;
    for (const auto& [id, entry] : _entries) {
        Words heading(entry.heading.origin, entry.heading.text);
        Recipe recipe{.id = id, .origin = entry.heading.origin, .text = entry.heading.text};
        // A part is laid out here without a loop, so its synthesised layers need a length of their
        // own even if only loops use it.
        if (!entry.isPart) recipe.loop = heading.number("loop", 0.2, kLongestTime);
        if (!entry.isPart) recipe.level = heading.number("level", -10, 2).value_or(0);
        heading.finish();
        // Parts are laid out too, so that a fault in one that nothing uses yet is found.
        recipe.layers = layOut(entry, recipe, 0);
        if (!entry.isPart) recipes.push_back(std::move(recipe));
    }
    return recipes;
}

// Joins the layers of all lines in the order written. The depth is 0 for the entry itself and
// grows by one with each use.
std::vector<Layer> Cookbook::layOut(const Entry& entry, Recipe& recipe, int depth) const {
    if (entry.lines.empty()) throw std::runtime_error(entry.heading.origin + ": there is nothing to hear");
    std::vector<Layer> layers;
    for (const Line& line : entry.lines) std::ranges::move(layOut(line, recipe, depth), std::back_inserter(layers));
    return layers;
}

std::vector<Layer> Cookbook::layOut(const Line& line, Recipe& recipe, int depth) const {
    // Done at every depth, so a change in a part changes the text of each sound that uses it,
    // directly or through other parts.
    recipe.text += '\n' + line.text;
    Words words(line.origin, line.text);
    std::vector<Layer> once;
    if (const std::string verb = words.take("a source"); verb == "use") {
        const std::string name = words.take("a part");
        const auto part = _entries.find(name);
        if (part == _entries.end() || !part->second.isPart) words.fail("there is no part '" + name + "'");
        // Eight uses inside each other still pass; the ninth is refused, circular or not.
        if (depth == kDeepestUse) words.fail("'" + name + "' uses itself");
        once = layOut(part->second, recipe, depth + 1);
    } else if (Layer& layer = once.emplace_back(Layer{.source = words.choose(kSources, verb)});
               layer.source == Source::Notes) {
        readNotes(words, layer);
    } else {
        readSynthesised(words, layer, recipe.loop.has_value());
    }

    const double at = words.number("at", 0, kLongestTime).value_or(0);
    const double gain = words.number("gain", -60, 20).value_or(0);
    const double pitch = words.number("pitch", -36, 36).value_or(0);
    // Fractions are dropped, so 2.9 means twice.
    const auto times = static_cast<int>(words.number("times", 1, 500).value_or(1));
    const auto every = words.number("every", 0.005, kLongestTime);
    const double rise = words.number("rise", -12, 12).value_or(0);
    const double fade = words.number("fade", -20, 20).value_or(0);
    if (times > 1 && !every) words.fail("'times' needs 'every'");
    words.finish();

    std::vector<Layer> layers;
    // With at 1, every 0.5, times 3 and fade 3, the copies start at 1, 1.5 and 2 with gains of 0,
    // -3 and -6.
    for (int repeat = 0; repeat < times; ++repeat) {
        for (Layer layer : once) {
            // Added to what the layer has already, so a layer at 0.2 in a part that is used at 1
            // lands at 1.2. Gain and pitch add up through nested uses in the same way.
            layer.at += at + repeat * every.value_or(0);
            layer.gain += gain - repeat * fade;
            layer.pitch += pitch + repeat * rise;
            layers.push_back(std::move(layer));
        }
    }
    return layers;
}

} // namespace bake::sounds
