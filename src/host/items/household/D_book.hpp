#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// A picture book, chosen by `tag`. A tap opens and shuts it.
class D_book : public DynamicNode {
public:
    static constexpr const char* TAG = "D_book";
    /// The values of `_status`.
    enum Status { Open = 1, Shut = 2 };

    explicit D_book(const Params& params);

    void setNodeStatus(int status) override;

protected:
    void onTapped() override;

private:
    std::string pictureOfStatus() const;
};

} // namespace host
