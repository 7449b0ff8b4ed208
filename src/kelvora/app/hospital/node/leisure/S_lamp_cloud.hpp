/*
 * Declares a cloud lamp whose state starts from the `isBright` param, is applied to the sprites by
 * `initData`, and goes back under the same key when the exit transition starts.
 */
#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A cloud on a cord. It sleeps until a tap lights it.
class S_lamp_cloud : public StaticNode {
public:
    static constexpr const char* TAG = "S_lamp_cloud";

    explicit S_lamp_cloud(const Params& params);

    void onRender() override;
    void initData() override { showBright(_isBright); }
    bool onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override { _myInfo.params.set("isBright", _isBright); }

    bool isBright() const { return _isBright; }
    void bright() { _isBright ? brightClose() : brightOpen(); }
    void brightOpen() { showBright(true); }
    void brightClose() { showBright(false); }

private:
    void showBright(bool lit);

    Ref<Sprite> _lamp1;
    Ref<Sprite> _light;
    // Holds the state from the constructor on, before there are sprites to show it.
    bool _isBright;
    bool _isTouch = false;
};

} // namespace kelvora::hospital
