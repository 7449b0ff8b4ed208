#pragma once

#include "host/life/Movable.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A prop with numbered slots, from 1, for test tubes and beakers. A slot's flag and the `loc` of the tube in it are
/// always saved together, so that no end of the game can leave a slot blocked or hand it out twice.
class TubeHolder : public StaticNode {
public:
    void nodeTouchBegan(DynamicNode& item) override;

    bool isTaken(int slot) const { return _flags[slot - 1] != 0; }
    int slotCount() const { return static_cast<int>(_flags.size()); }

protected:
    /// The flags are the param `key`: 1 for a taken slot, 0 for a free one. Those that it leaves out are
    /// `takenAtFirst`.
    TubeHolder(const Params& params, const char* key, int slots, bool takenAtFirst);

    static bool canPut(const Movable& node) { return node.is("d_testtube") || node.is("d_beaker"); }
    void occupy(int slot, Movable& tube);

private:
    void save(Movable& tube);

    const char* _key;
    std::vector<int> _flags;
};

} // namespace kelvora::hospital
