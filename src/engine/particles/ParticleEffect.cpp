/*
 * Reads a particle effect from property-list XML and throws at the first fault. `parse` walks the
 * dicts, `readEmitter` walks the key and value pairs of one dict, and `readKey` picks the reader
 * that turns a `Value` into a field of the `Emitter`. A field whose key is left out keeps its
 * default, save for the duration of a single burst. Faults start as sentence fragments, and each
 * level on the way out puts its own place in front: the key, then the file and emitter number.
 */
#include "engine/particles/ParticleEffect.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

// The upper bound for both "rate" and "burst".
constexpr double kMostAtOnce = 2000;
constexpr double kUnbounded = std::numeric_limits<double>::max();
// The lower bound for "life" and also for "every", so a file cannot set either of them to zero.
constexpr double kShortestLife = 0.01;

/// The value of one key, read as the kind of thing that the key stands for.
class Value {
public:
    explicit Value(pugi::xml_node element) : _element(element) {}

    // Both bounds are themselves allowed.
    double number(double least = -kUnbounded, double most = kUnbounded) const {
        const double value = toNumber(word());
        if (value < least || value > most) throw std::runtime_error(quoted() + " is out of range");
        return value;
    }

    Emitter::Range range(double least = -kUnbounded) const {
        const std::string text = word();
        const size_t dots = text.find("..");
        // "0.5..2" gives 0.5 and 2. Without dots, `substr` takes the whole text and both ends are
        // equal, so "3" gives 3 and 3. Blanks around the dots are refused, because `word` then
        // finds several values.
        const double low = toNumber(text.substr(0, dots));
        const double high = dots == std::string::npos ? low : toNumber(text.substr(dots + 2));
        if (low < least || high < low) throw std::runtime_error(quoted() + " is out of range or runs backwards");
        return {low, high};
    }

    Vec2 pair() const {
        const auto parts = words();
        if (parts.size() != 2) throw std::runtime_error(quoted() + " is not two numbers");
        return {toNumber(parts[0]), toNumber(parts[1])};
    }

    bool flag() const {
        // A flag is written as an empty element, so its value is the element's name and not its
        // text.
        const std::string_view name = _element.name();
        if (name != "true" && name != "false") throw std::runtime_error("takes <true/> or <false/>");
        return name == "true";
    }

    /// Whether the value is the second of the two words that it may be.
    bool either(const std::string& first, const std::string& second) const {
        const std::string text = word();
        if (text != first && text != second) throw std::runtime_error("takes " + first + " or " + second);
        return text == second;
    }

    std::vector<Color> colors() const {
        std::vector<Color> colors;
        for (const std::string& text : words()) {
            unsigned rgb = 0;
            const char* end = text.data() + text.size();
            // The parse must reach the end of the text, which refuses "#12345z" even though its
            // length is right.
            if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
                throw std::runtime_error('"' + text + "\" is not a colour like #ffd460");
            // The casts keep the lowest eight bits of each shift: #ffd460 becomes 255, 212 and 96.
            colors.push_back({std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)});
        }
        return colors;
    }

    std::vector<std::string> words() const {
        constexpr const char* kBlanks = " \t\r\n";
        const std::string text = _element.text().get();
        std::vector<std::string> words;
        for (size_t from = text.find_first_not_of(kBlanks); from != std::string::npos;) {
            const size_t to = text.find_first_of(kBlanks, from);
            // At the last word `to` may be `npos`. `substr` then clips to the end of the text, and
            // the search below returns `npos` too, which ends the loop.
            words.push_back(text.substr(from, to - from));
            from = text.find_first_not_of(kBlanks, to);
        }
        // Callers rely on at least one word being there: "endColor" takes the front of its list
        // without a test.
        if (words.empty()) throw std::runtime_error("has no value");
        return words;
    }

private:
    std::string quoted() const { return '"' + std::string(_element.text().get()) + '"'; }

    std::string word() const {
        const auto all = words();
        if (all.size() != 1) throw std::runtime_error(quoted() + " is more than one value");
        return all.front();
    }

    static double toNumber(const std::string& text) {
        double value = 0;
        // `from_chars` ignores the locale, so the decimal sign is a point on every machine. It
        // stops at the first character that does not fit, hence the test of `end`, which refuses
        // "12px". It also accepts "inf" and "nan"; a NaN would slip through the range checks, as
        // its comparisons are false.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
            throw std::runtime_error('"' + text + "\" is not a number");
        return value;
    }

    pugi::xml_node _element;
};

// Finds the reader for one key in a table that is built on the first call. A new key needs just a
// new row, with its bounds given there. "burst" drops its fraction, so 3.7 becomes 3. "duration"
// compares with `kEndlessEmission` before it applies the lower bound of 0, so that the marker gets
// through whatever its value.
void readKey(Emitter& emitter, const std::string& key, Value value) {
    static const std::map<std::string, void (*)(Emitter&, Value)> readers{
        {"picture", [](Emitter& e, Value v) { e.pictures = v.words(); }},
        {"blend", [](Emitter& e, Value v) { e.blend = v.either("normal", "add") ? Blend::Add : Blend::Normal; }},
        {"mode", [](Emitter& e,
                    Value v) { e.mode = v.either("relative", "free") ? PositionType::Free : PositionType::Relative; }},
        {"delay", [](Emitter& e, Value v) { e.delay = v.number(0); }},
        {"duration",
         [](Emitter& e, Value v) { e.duration = v.number() == kEndlessEmission ? kEndlessEmission : v.number(0); }},
        {"rate", [](Emitter& e, Value v) { e.rate = v.number(0, kMostAtOnce); }},
        {"burst", [](Emitter& e, Value v) { e.burst = static_cast<int>(v.number(0, kMostAtOnce)); }},
        {"every", [](Emitter& e, Value v) { e.every = v.number(kShortestLife); }},
        {"offset", [](Emitter& e, Value v) { e.offset = v.pair(); }},
        {"area", [](Emitter& e, Value v) { e.area = v.pair(); }},
        {"burstArea", [](Emitter& e, Value v) { e.burstArea = v.pair(); }},
        {"radius", [](Emitter& e, Value v) { e.radius = v.range(0); }},
        {"life", [](Emitter& e, Value v) { e.life = v.range(kShortestLife); }},
        {"angle", [](Emitter& e, Value v) { e.angle = v.range(); }},
        {"speed", [](Emitter& e, Value v) { e.speed = v.range(); }},
        {"gravity", [](Emitter& e, Value v) { e.gravity = v.pair(); }},
        {"drag", [](Emitter& e, Value v) { e.drag = v.number(0); }},
        {"sway", [](Emitter& e, Value v) { e.sway = v.number(0); }},
        {"size", [](Emitter& e, Value v) { e.size = v.range(0); }},
        {"growth", [](Emitter& e, Value v) { e.growth = v.number(0); }},
        {"rotation", [](Emitter& e, Value v) { e.rotation = v.range(); }},
        {"spin", [](Emitter& e, Value v) { e.spin = v.range(); }},
        {"align", [](Emitter& e, Value v) { e.align = v.flag(); }},
        {"flutter", [](Emitter& e, Value v) { e.flutter = v.number(0); }},
        {"color", [](Emitter& e, Value v) { e.colors = v.colors(); }},
        {"endColor", [](Emitter& e, Value v) { e.endColor = v.colors().front(); }},
        {"opacity", [](Emitter& e, Value v) { e.opacity = v.number(0, 1); }},
        {"fadeIn", [](Emitter& e, Value v) { e.fadeIn = v.number(0, 1); }},
        {"fadeOut", [](Emitter& e, Value v) { e.fadeOut = v.number(0, 1); }},
    };
    const auto reader = readers.find(key);
    if (reader == readers.end()) throw std::runtime_error("is not known");
    reader->second(emitter, value);
}

Emitter readEmitter(pugi::xml_node dict) {
    if (std::string_view(dict.name()) != "dict") throw std::runtime_error("is not a <dict>");
    Emitter emitter;
    std::set<std::string> given;
    // Keys and values alternate as siblings, so each step skips two nodes; pugixml leaves out
    // comments and blank text by default, which keeps the pairs aligned. A last key without a
    // value yields an empty node, whose readers throw, and stepping on from an empty node is
    // harmless.
    for (pugi::xml_node key = dict.first_child(); key; key = key.next_sibling().next_sibling()) {
        const std::string name = key.text().get();
        try {
            if (std::string_view(key.name()) != "key") throw std::runtime_error("is not in a <key>");
            if (!given.insert(name).second) throw std::runtime_error("is given twice");
            readKey(emitter, name, Value(key.next_sibling()));
        } catch (const std::runtime_error& fault) {
            // The fragment gets its subject here, as in: key "foo" is not known.
            throw std::runtime_error("key \"" + name + "\" " + fault.what());
        }
    }
    if (emitter.pictures.empty()) throw std::runtime_error("key \"picture\" is missing");
    // With both at zero the emitter would produce nothing. A "burst" of 0.5 ends up here as well,
    // since it was cut to 0.
    if (emitter.rate == 0 && emitter.burst == 0) throw std::runtime_error("needs the key \"rate\" or \"burst\"");
    // A burst that does not repeat is over at once, so its duration becomes 0 unless the file
    // gives one. With "burst" 30 and "delay" 2 alone, the effect's `duration()` is then 2.
    const bool singleBurst = emitter.rate == 0 && emitter.every == 0;
    if (singleBurst && !given.contains("duration")) emitter.duration = 0;
    return emitter;
}

} // namespace

ParticleEffect ParticleEffect::parse(std::string_view text, const std::string& file) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto before = text.substr(0, static_cast<size_t>(result.offset));
        throw std::runtime_error(file + ": line " + std::to_string(std::ranges::count(before, '\n') + 1) + ": " +
                                 result.description());
    }
    const pugi::xml_node plist = document.child("plist");
    // The emitters may be wrapped in an <array>, or a <dict> may stand directly in the <plist>.
    const pugi::xml_node list = plist.child("array") ? plist.child("array") : plist;

    ParticleEffect effect;
    for (const pugi::xml_node dict : list.children()) {
        try {
            effect.emitters.push_back(readEmitter(dict));
        } catch (const std::runtime_error& fault) {
            // The faulty emitter has not been stored, so the count so far plus one is its number:
            // after two good ones it is emitter 3.
            throw std::runtime_error(file + ": emitter " + std::to_string(effect.emitters.size() + 1) + ": " +
                                     fault.what());
        }
    }
    if (effect.emitters.empty()) throw std::runtime_error(file + ": <plist> holds no emitter");
    return effect;
}

// The time at which the last emitter stops emitting; particles may live on after it. Emitters with
// delay 1 and duration 2, and with delay 0 and duration 2.5, give 3. A single endless emitter
// makes the whole effect endless.
double ParticleEffect::duration() const {
    double end = 0;
    for (const Emitter& emitter : emitters) {
        if (emitter.duration == kEndlessEmission) return kEndlessEmission;
        end = std::max(end, emitter.delay + emitter.duration);
    }
    return end;
}

Emitter::Range ParticleEffect::life() const {
    if (emitters.empty()) return {};
    // Starts from a real emitter, because a default range could widen the result. Lives of 0.5 to
    // 1 and 0.8 to 3 give 0.5 to 3.
    Emitter::Range all = emitters.front().life;
    for (const Emitter& emitter : emitters)
        all = {std::min(all.low, emitter.life.low), std::max(all.high, emitter.life.high)};
    return all;
}

} // namespace engine
