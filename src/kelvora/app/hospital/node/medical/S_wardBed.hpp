#pragma once

#include "host/props/S_bed_lateral.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A ward bed, which its button raises and lowers. The ward monitor finds it by its param `bedName`.
class S_wardBed : public S_bed_lateral {
public:
    /// The values of `_status`.
    enum Status { Lowered = kFlat, Raised = 2 };

    void onRender() override;
    /// A layout may draw the bed far back, so that nothing falls out of sight behind it. It is still offered drops in
    /// the order of where it stands, ahead of the bedside tables.
    NodePriority getNodePriority() const override;

    void upEvent() { moveTo(Raised); }
    void downEvent() { moveTo(Lowered); }

protected:
    explicit S_wardBed(const Params& params);

    /// Shows the bed raised or lowered, and says where the patient's mouth belongs then.
    virtual Vec2 showPosition(bool raised) = 0;
    Answer turnAway(Movable& node, const Drop& drop) override;

    Ref<Sprite> _bedstead;
    Ref<Sprite> _quilt;
    Ref<Sprite> _pillow;
    /// Where the pillow lies while the bed is lowered.
    Vec2 _pillowInitPos;

private:
    void moveTo(Status status);

    std::string _bedName;
};

} // namespace kelvora::hospital
