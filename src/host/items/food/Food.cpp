/*
 * Chooses a food's picture from its tag and status, and handles heating. Each class passes its own
 * table and folder to the shared constructor, which copies the matching entry; later status
 * changes rebuild the picture's name from that entry. Steam is kept apart from the status, so
 * packaged food can use it too.
 */
#include "host/items/food/Food.hpp"

#include "duredirodoz/Tool.hpp"

namespace host {
namespace {

// Tags have gaps and are searched for, not used as indexes. They count only within their own
// table: tag 1 is milk here, an apple among the fruit and chicken among the ingredients.
constexpr Food::Kind kPrepared[] = {
    {1, "milk"},       {2, "cheese"},    {3, "baby_bottle"},     {4, "juice"},
    {5, "cupcake"},    {37, "doughnut"}, {38, "croissant"},      {39, "cake"},
    {46, "rice_ball"}, {59, "pizza"},    {60, "sandwich"},       {66, "burger"},
    {67, "hot_dog"},   {68, "pudding"},  {69, "maki"},           {70, "nigiri"},
    {71, "dumpling"},  {72, "bun"},      {73, "fish"},           {74, "pancakes"},
    {111, "broccoli"}, {112, "sausage"}, {124, "noodles", true}, {144, "toast", true},
};
constexpr Food::Kind kFruit[] = {
    {1, "apple"},   {2, "pear"},         {9, "strawberry"}, {12, "kiwi"},
    {14, "banana"}, {15, "blueberries"}, {16, "orange"},    {37, "watermelon"},
};
constexpr Food::Kind kIngredients[] = {
    {1, "chicken", true}, {2, "corn", true}, {4, "salmon", true}, {9, "egg", true}, {30, "waffle", true},
};

struct Steaming {
    Ref<Node> cloud;
};

} // namespace

Food::Food(const Params& params, std::span<const Kind> kinds, const char* folder)
    : DynamicNode(params), _folder(folder) {
    const auto kind = std::ranges::find(kinds, _tag, &Kind::tag);
    _kind = kind == kinds.end() ? kinds.front() : *kind;
    _categoryName = "d_food";
    _imgName = pictureName();
}

std::string Food::pictureName() const {
    // Only kinds marked as cooking have a raw picture, shown for any status but Cooked. Raw toast
    // gives "food/toast_raw.png", while milk is "milk.png" whatever its status.
    return "hospital/dynamic/" + _folder + "/" + _kind.name + (_kind.cooks && _status != Cooked ? "_raw.png" : ".png");
}

void Food::setNodeStatus(int status) {
    DynamicNode::setNodeStatus(status);
    display(_imgName = pictureName());
}

// Kinds that do not cook keep their status and merely steam.
void Food::ripening(bool cooked) {
    if (_kind.cooks) setNodeStatus(cooked ? Cooked : Raw);
    if (cooked) steam(*this);
}

D_food::D_food(const Params& params) : Food(params, kPrepared, "food") {}

D_foodFruit::D_foodFruit(const Params& params) : Food(params, kFruit, params.flag("isPile") ? "fruit/pile" : "fruit") {}

D_foodRaw::D_foodRaw(const Params& params) : Food(params, kIngredients, "food") {}

// The item remembers its cloud as an attachment. Heating it again removes the old cloud first, so
// clouds do not pile up.
void steam(DynamicNode& item) {
    Ref<Node>& cloud = item.attachment<Steaming>().cloud;
    cloud.remove();
    cloud = Tool::createParticle("food_steam", item).p(item.centre());
}

} // namespace host
