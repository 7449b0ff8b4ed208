#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

class NodeRegistry;

/// A snapshot with a magnet, chosen by `tag` from 1 to 6. It sticks to the message board and to the fridge.
class D_photo : public DynamicNode {
public:
    static constexpr const char* TAG = "D_photo";

    explicit D_photo(const Params& params) : D_photo(params, "photo") {}

protected:
    D_photo(const Params& params, const std::string& kind);

    /// An open door may have hidden it.
    void onLifted() override { show(); }
};

/// A child's drawing, by `tag` from 1 to 4. It sticks wherever a snapshot does.
class D_photo2 : public D_photo {
public:
    static constexpr const char* TAG = "D_photo2";

    explicit D_photo2(const Params& params) : D_photo(params, "photo2") {}
};

void registerPhotos(NodeRegistry& registry);

} // namespace host
