#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A key on the cradle's side. By `tag`, from 1 to 8, the keys play a scale.
class S_cradle_button : public StaticNode {
public:
    static constexpr const char* TAG = "S_cradle_button";

    explicit S_cradle_button(const Params& params);

    bool onTouchBegan2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

private:
    std::string picture(bool pressed) const;
};

} // namespace kelvora::hospital
