#pragma once

#include "host/life/Movable.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A prop with numbered slots, from 1, for test tubes and beakers. A slot's flag and the `loc` of the tube in it are
/// always saved together, so that no end of the game can leave a slot blocked or hand it out twice.
class TubeHolder : public StaticNode {
public:
    void nodeTouchBegan(DynamicNode& item) override;

    bool isTaken(int slot) const { return (*_flags)[slot - 1] != 0; }
    int slotCount() const { return static_cast<int>(_flags->size()); }

    /// What it holds.
    static constexpr std::array<std::string_view, 2> _canPutTb{"d_testtube", "d_beaker"};

protected:
    /// The holder's flags are kept under the param `key`.
    TubeHolder(const Params& params, const char* key) : StaticNode(params), _key(key) {}

    /// The param `key`: 1 for a taken slot, 0 for a free one. The slots that it leaves out are `takenAtFirst`.
    std::vector<int> loadFlags(int slots, bool takenAtFirst) const;
    /// The holder's own field of flags.
    void keepFlagsIn(std::vector<int>& flags) { _flags = &flags; }
    static bool canPut(const Movable& node) {
        return std::ranges::any_of(_canPutTb, [&](auto kind) { return node.is(kind); });
    }
    /// The tube has been put into the slot, whose flag is set.
    void occupy(int slot, Movable& tube);

private:
    void save(Movable& tube);

    const char* _key;
    std::vector<int>* _flags = nullptr;
};

} // namespace kelvora::hospital
