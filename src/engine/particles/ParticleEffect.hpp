#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/render/Paint.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What living particles do when their system moves.
enum class PositionType {
    /// They move with it.
    Relative,
    /// They stay where they are on the screen, and so form a trail.
    Free,
};

/// The duration of an emitter that never ends by itself.
inline constexpr double kEndlessEmission = -1;

/// One source of particles. docs/effects.md explains every field.
struct Emitter {
    /// Each particle draws its own value between the two.
    struct Range {
        double low = 0;
        double high = 0;
    };

    std::vector<std::string> pictures;
    Blend blend = Blend::Normal;
    PositionType mode = PositionType::Relative;

    double delay = 0;
    double duration = kEndlessEmission;
    double rate = 0;
    int burst = 0;
    double every = 0;

    Vec2 offset;
    Vec2 area;
    Vec2 burstArea;
    Range radius;

    Range life{1, 1};
    Range angle{0, 360};
    Range speed;
    Vec2 gravity;
    double drag = 0;
    double sway = 0;

    Range size{24, 24};
    double growth = 1;
    Range rotation;
    Range spin;
    bool align = false;
    double flutter = 0;

    std::vector<Color> colors{Color{}};
    std::optional<Color> endColor;
    double opacity = 1;
    double fadeIn = 0.1;
    double fadeOut = 0.4;
};

/// The content of a particle file.
struct ParticleEffect {
    std::vector<Emitter> emitters;

    /// Throws std::runtime_error, naming `file` and the key at fault, when the text is malformed.
    static ParticleEffect parse(std::string_view text, const std::string& file);

    /// When the last emitter ends, or kEndlessEmission.
    double duration() const;
    /// The shortest and the longest life of any particle.
    Emitter::Range life() const;
};

} // namespace engine
