#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// A kitten or a puppy, by `tag`. It likes being tapped, and is never wrapped up or thrown away.
class D_pet : public DynamicNode {
public:
    static constexpr const char* TAG = "D_pet";

    explicit D_pet(const Params& params);

protected:
    void onTapped() override;

private:
    Action _joy;
};

} // namespace host
