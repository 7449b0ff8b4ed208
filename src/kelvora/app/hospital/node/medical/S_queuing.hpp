#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The queue caller. It shows the next two patients, and each tap calls two others.
class S_queuing : public StaticNode {
public:
    static constexpr const char* TAG = "S_queuing";

    explicit S_queuing(const Params& params);

    void loadOther() override;
    bool onTouchBegan2(const Touch& touch) override;

private:
    void showNextPair();

    std::vector<Ref<Sprite>> _icon;
    std::vector<int> _nowIcon;
    /// The taps since the first chime last rang: 0 or 1.
    int _touchCount = 0;
    bool _isTouch = false;
};

} // namespace kelvora::hospital
