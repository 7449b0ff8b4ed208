#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// An outfit, chosen by `tag`. It lies loose or folded, and is hidden while a role wears it.
class D_clothes : public DynamicNode {
public:
    static constexpr const char* TAG = "D_clothes";
    enum Status { Loose = 1, Folded = 2 };

    explicit D_clothes(const Params& params);

    void setNodeStatus(int status) override;

protected:
    void onLifted() override { setNodeStatus(Loose); }

private:
    std::string pictureOfStatus() const;
};

} // namespace host
