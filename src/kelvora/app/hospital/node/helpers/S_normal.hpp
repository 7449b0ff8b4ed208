#pragma once

#include "host/props/S_normal.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A plain prop: a picture (`imgName`), an area (`contentSize`), or both. What it does is set on the instance.
///
/// With the tag `kCover` it is a lid over the prop that it hangs in: that prop is asked about a drop before the things
/// in it are, so that nothing gets stacked on them. Touches go through.
class S_normal : public host::S_normal {
public:
    static constexpr int kCover = 3;

    using host::S_normal::S_normal;

    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
