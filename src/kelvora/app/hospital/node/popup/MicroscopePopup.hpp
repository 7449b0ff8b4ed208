#pragma once

#include "host/popup/BasePopup.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The view through the microscope: a specimen that comes into focus and can then be pushed about under the lens.
class MicroscopePopup : public BasePopup {
public:
    static constexpr int kSpecimens = 3;

    /// `id` runs from 1 to `kSpecimens`.
    explicit MicroscopePopup(int id = 1);

    /// Gives the hospital back what its opening took: the icons, the controls, the back control and the world's touch.
    void quit(bool noIcon = false) override;

protected:
    void loadDisplay() override;
    /// It is there at once; it is the specimen that takes its time.
    void presentFrame() override {}
    Rect panelBox() const override { return _frame->worldBox().united(_side->worldBox()); }

private:
    void loadLens();
    void loadTouchArea();
    /// Puts the point at which the four quarters meet.
    void placeSpecimen(Vec2 point);
    std::string pictureOfPart(int part) const;

    const int _id;
    Ref<Sprite> _side;
    std::array<Ref<Sprite>, 4> _cell;
};

} // namespace kelvora::hospital
