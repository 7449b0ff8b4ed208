#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for the backdrop's walk-in storeroom, which takes things and characters. `_status` is its door: 1 open, 2
/// shut.
class S_storage_room : public StaticNode {
public:
    static constexpr const char* TAG = "S_storage_room";

    explicit S_storage_room(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override { _myInfo.params.set("status", _status); }

    /// The character who was in it when the floor was built.
    Ref<Movable> _roleNode;
};

} // namespace kelvora::hospital
