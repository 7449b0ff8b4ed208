#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// Packaged food: 1 popcorn, 2 a cup of noodles, 3 a pizza. A tap opens it, and once open it can be cooked.
class D_packaging : public DynamicNode {
public:
    static constexpr const char* TAG = "D_packaging";
    enum Status { Sealed = 1, Opened = 2, Cooked = 3 };

    explicit D_packaging(const Params& params);

    void setNodeStatus(int status) override;
    void ripening(bool cooked) override;

    /// Opens a sealed package, or seals it again.
    void appearFood(bool shown);

protected:
    void onTapped() override { appearFood(true); }

private:
    std::string pictureName() const;
};

} // namespace host
