#pragma once

#include "kelvora/app/dispensary/layer/MainLayer.hpp"

namespace kelvora::dispensary {

/// Shows the patient's three medicines: it hands them to the list in stage 1, and ticks them off in stage 3.
class Computer : public Sprite {
public:
    static constexpr const char* TAG = "Compurter";

    explicit Computer(MainLayer& layer);

    /// Everything from the unfolding of the screen to the end of stage 1.
    void fileOpen();
    void loadTick(int id);

private:
    struct Item {
        std::string _name;
        int _id;
        /// Its full size, to which it pops up.
        double _scaleValue;
        Ref<Sprite> icon;
    };

    Sprite& loadOneMedicine(const std::string& image, Vec2 point, double scale);
    void itemPopup();
    void jumpToUiBar();

    MainLayer& _mainLayer;
    Ref<Sprite> _content;
    std::vector<Item> _items;
};

} // namespace kelvora::dispensary
