#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bake::sounds {

enum class Source { Notes, Tone, Noise, Knock, Bubbles, Voice };
enum class Shape { Hit, Swell, Hold };

/// Start and length are counted in the layer's steps.
struct Note {
    int key = 0;
    int start = 0;
    int length = 1;
};

/// One line of a recipe: a source of sound, its shape and its place in time. See docs/sounds.md.
struct Layer {
    Source source = Source::Tone;
    Shape shape = Shape::Hit;
    /// In hertz, spread evenly over the layer's length.
    std::vector<double> glide;
    int program = 0;
    std::vector<Note> notes;
    std::string vowels = "a";

    double at = 0;
    /// 0 for a layer that fills its whole loop.
    double length = 0;
    double gain = 0;
    double pitch = 0;
    double attack = 0.04;
    double release = 0.15;
    double step = 0.08;
    double bright = 0;
    double width = 1.5;
    double rate = 20;
    double flutter = 0;
    double depth = 0.5;
    double vibrato = 0;
};

struct Recipe {
    std::string id;
    /// File, line and id, for messages.
    std::string origin;
    /// Everything that was read to make it, parts included: it needs baking again when this changes.
    std::string text;
    std::optional<double> loop;
    /// In decibels from the common loudness.
    double level = 0;
    /// With parts and repeats laid out.
    std::vector<Layer> layers;
};

} // namespace bake::sounds
