#pragma once

#include "engine/scene/Sprite.hpp"
#include "kelvora/com/SceneParams.hpp"

namespace kelvora::dispensarymedicine {

using namespace engine;

/// The clipboard at the left of both scenes, with the icons of the listed medicines from top to bottom.
class ListBoard : public Sprite {
public:
    static constexpr const char* TAG = "UiBar";
    static constexpr double kSlideSeconds = 0.8;

    explicit ListBoard(const MedicineList& medicines);

    /// The icon of a listed medicine.
    Sprite& item(int id) const;

protected:
    void slideIn(double time, Callback done);
    /// A ring of stars around the icon.
    static void sparkle(Node& item);

    struct Item {
        int id;
        Ref<Sprite> icon;
    };

    std::vector<Item> _items;
};

/// A tick that pops up at the point, wiggles and stays.
void popTick(Node& parent, Vec2 position);

} // namespace kelvora::dispensarymedicine
