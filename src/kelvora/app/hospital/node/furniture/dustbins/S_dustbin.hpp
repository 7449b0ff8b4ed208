#pragma once

#include "kelvora/app/hospital/node/furniture/dustbins/LiddedDustbin.hpp"

namespace kelvora::hospital {

/// A bin in one of four looks, by `tag`. Look 3 has a lid that a tap works; that of look 4 stays as the layout sets it.
class S_dustbin : public LiddedDustbin {
public:
    static constexpr const char* TAG = "S_dustbin";

    explicit S_dustbin(const Params& params);

    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override;

protected:
    struct Look {
        double height = 100;
        bool hasFront = false;
        /// The depth of the open lid; none for a bin without a lid.
        std::optional<double> openLidZ;
        bool tapWorksLid = false;
        /// The lid pictures show the whole bin.
        bool hidesBody = false;
    };

    /// The pictures are those of the folder with that number.
    S_dustbin(const Params& params, int folder, const Look& look);

    void showLid(bool open) override;

private:
    static Look lookOf(int tag);
    Sprite& addPicture(std::string_view name, double z);

    const std::string _folder;
    const Look _look;
    /// The shut lid and the open one.
    Ref<Sprite> _lid1;
    Ref<Sprite> _lid2;
};

} // namespace kelvora::hospital
