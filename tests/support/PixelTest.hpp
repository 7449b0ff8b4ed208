/*
 * A fixture for tests that compare drawn pixels with expected colours. The constructor bakes three
 * small pictures and then makes the renderer; a test draws, which also reads the screen back, and
 * then checks points against that last shot. Drawing therefore has to come before any look at a
 * colour.
 */
#pragma once

#include "engine/platform/Window.hpp"
#include "engine/render/Renderer.hpp"
#include "support/Studio.hpp"

#include <gtest/gtest.h>

namespace support {

inline constexpr engine::Color kBlack{0, 0, 0}, kWhite{255, 255, 255};
inline constexpr engine::Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// Draws with the real renderer on a screen of 100 x 100 points, two pixels a point, and looks at the result.
class PixelTest : public testing::Test {
protected:
    static constexpr engine::Size kScreen{100, 100};
    static constexpr engine::Size kWindow{200, 200};

    struct Expected {
        engine::Vec2 point;
        engine::Color color;
    };

    PixelTest() {
        studio.write("test/basic.svg", R"(
            <rect data-picture="white.png" width="20" height="20" fill="#fff"/>
            <svg data-picture="disc.png" width="40" height="40"><circle cx="20" cy="20" r="20" fill="#fff"/></svg>
            <!-- Red and green above blue and half-transparent white -->
            <svg data-picture="quarters.png" width="100" height="100">
              <path d="M0 0h50v50H0z" fill="#f00"/><path d="M50 0h50v50H50z" fill="#0f0"/>
              <path d="M0 50h50v50H0z" fill="#00f"/><path d="M50 50h50v50H50z" fill="#fff" opacity=".5"/>
            </svg>)");
        studio.bake();
        // Members are made before this body runs, so the optional holds the renderer back until
        // the pictures are baked. It is declared after the window and so goes before it.
        renderer.emplace();
    }

    void draw(const std::function<void(engine::Painter&)>& paint) {
        renderer->draw(kScreen, kWindow, 0, paint);
        shot = renderer->readBack();
    }

    engine::Color colorAt(engine::Vec2 point) const {
        // Points count y upwards and rows count downwards, two to a point. In a shot of 200 x 200,
        // point (10, 10) is row 179 and column 20. Both coordinates must stay below 100.
        const int row = shot.h - 1 - static_cast<int>(point.y * 2);
        const std::uint8_t* pixel = &shot.rgb.at((row * shot.w + static_cast<int>(point.x * 2)) * 3);
        return {pixel[0], pixel[1], pixel[2]};
    }

    void expectPixels(std::initializer_list<Expected> pixels) const {
        for (const auto& [point, color] : pixels) {
            const engine::Color seen = colorAt(point);
            // Each channel may be off by 3, which leaves room for rounding when colours are
            // blended.
            EXPECT_LE(std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)}), 3)
                << "at " << point.x << ", " << point.y << " is " << +seen.r << " " << +seen.g << " " << +seen.b;
        }
    }

    Studio studio;
    engine::Window window{{.size = kWindow, .offscreen = true}};
    std::optional<engine::Renderer> renderer;
    engine::Screenshot shot;
};

} // namespace support
