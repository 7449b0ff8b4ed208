#pragma once

#include "host/items/DynamicNode.hpp"

#include <span>

namespace host {

/// What can be eaten. `tag` chooses the food within its class, and `status` says whether it is cooked.
class Food : public DynamicNode {
public:
    enum Status { Raw = 1, Cooked = 2 };

    struct Kind {
        int tag;
        const char* name;
        /// It has a second picture, for when it is raw.
        bool cooks = false;
    };

    void setNodeStatus(int status) override;
    /// Whatever is heated steams for a while, even if it was cooked already.
    void ripening(bool cooked) override;

protected:
    /// An unknown tag gives the first kind.
    Food(const Params& params, std::span<const Kind> kinds, const char* folder);

private:
    std::string pictureName() const;

    Kind _kind;
    std::string _folder;
};

/// A prepared food or a drink.
class D_food : public Food {
public:
    static constexpr const char* TAG = "D_food";

    explicit D_food(const Params& params);
};

/// A fruit: whole, or with `isPile` cut up into a small heap.
class D_foodFruit : public Food {
public:
    static constexpr const char* TAG = "D_foodFruit";

    explicit D_foodFruit(const Params& params);
};

/// An ingredient that wants cooking.
class D_foodRaw : public Food {
public:
    static constexpr const char* TAG = "D_foodRaw";

    explicit D_foodRaw(const Params& params);
};

/// Lets steam rise from an item that has been heated.
void steam(DynamicNode& item);

} // namespace host
