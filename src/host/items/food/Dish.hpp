#pragma once

#include "host/items/DynamicNode.hpp"
#include "host/life/Picking.hpp"

namespace host {

/// Crockery. It carries food, is left smeared when the food is taken off, and washes clean. Saved: `dirty`.
class Dish : public DynamicNode, public Salver {
public:
    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(DynamicNode& food) override;
    bool isGrippedAt(Vec2 world) const override { return toLocal(world).y < _form.grip; }

    /// Cooks what lies on it.
    void ripening(bool cooked) override;
    void dirtyFadeOut() override;

    /// Shows the smears if the dish is dirty, and hides them if not.
    void detectDirty();
    bool isDirty() const { return _myInfo.params.flag("dirty"); }

protected:
    struct Form {
        const char* smears;
        double smearsDepth;
        /// The height at which food rests.
        double well;
        /// A finger below this height takes the dish, and one above it the food.
        double grip;
    };

    Dish(const Params& params, const Form& form) : DynamicNode(params), _form(form) {}

private:
    Form _form;
    Ref<Sprite> _smears;
};

/// A plate: the picture `imgPath`, or one of seven patterns by `tag`.
class D_plate : public Dish {
public:
    static constexpr const char* TAG = "D_plate";

    explicit D_plate(const Params& params);
};

/// A bowl, in five patterns by `tag`. Its front wall hides the foot of its food.
class D_bowl : public Dish {
public:
    static constexpr const char* TAG = "D_bowl";

    explicit D_bowl(const Params& params);

    void onRender() override;
};

} // namespace host
