#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// An X-ray film; `tag` chooses what it shows. It shines while it sits in a light box that is on.
class D_ct_film : public DynamicNode {
public:
    static constexpr const char* TAG = "D_ct_film";
    static constexpr int kPictures = 7;
    /// The values of `_status`.
    enum Status { Dim = 0, Lit = 1 };

    explicit D_ct_film(const Params& params);

    void initData() override { cheackCtImage(); }
    /// Shows it lit or dim, as befits where it is.
    void cheackCtImage();

protected:
    void onLifted() override { shine(false); }
    void onPlaced() override { cheackCtImage(); }

private:
    void shine(bool lit);
    std::string pictureOfStatus() const;
};

} // namespace host
