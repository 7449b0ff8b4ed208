#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The two keys that move the backrest of the couch that they hang on.
class S_checkbedbutton : public StaticNode {
public:
    static constexpr const char* TAG = "S_checkbedbutton";

    explicit S_checkbedbutton(const Params& params);

    bool onTouchBegan2(const Touch& touch) override;

private:
    enum class Key { Up, Down };

    void chairEvent(Key key);

    std::string _imgPre;
};

} // namespace kelvora::hospital
