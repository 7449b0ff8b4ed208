/*
 * Stores items on two shelves while its door is open and sends drops to the floor while it is
 * shut. initData turns off detection for the children and looks for the door among them;
 * staticJudgeNode then asks that door at each drop and chooses the shelf by height. An item
 * becomes detectable again once a touch on it begins.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_dessert_cabinet.hpp"

#include "engine/base/Log.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_dessert_door.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kFramePos{89.9, 129.3};
constexpr Vec2 kBoardPos{101.7, 103};
constexpr Vec2 kSidePos{200, -2};
constexpr Vec2 kFrostPos{100, 80};
constexpr double kBoardDepth = 500;
constexpr double kDoorReach = 50;

struct Shelf {
    /// It takes what is released strictly between these heights.
    double from, to;
    RectZone zone;
    double depth;
};
// The depths put the shelves on either side of the board at 500: y 100 on the upper gives 700 -
// 100 = 600, in front of it, and y 35 on the lower gives 65, behind it.
constexpr std::array<Shelf, 2> kShelves{{{65, 145, {25, 140, 92, 110}, 700}, {5, 65, {25, 140, 25, 45}, 100}}};
constexpr double kTooTall = 65;
constexpr double kSettleHeight = 5;
constexpr double kFloorOffset = -50;

} // namespace

S_dessert_cabinet::S_dessert_cabinet(const Params& params) : StaticNode(params) {
    _categoryName = "s_dessert_cabinet";
    _imgName = "hospital/5/static/cabinet/dessert/master.png";
}

void S_dessert_cabinet::loadOther() {
    fitPicture(*this, "hospital/5/static/cabinet/dessert/mask.png", kByCentre, kFramePos, kCabinetFrontDepth);
    fitPicture(*this, "hospital/5/static/cabinet/dessert/apart.png", kByCentre, kBoardPos, kBoardDepth);
    fitPicture(*this, "hospital/5/static/cabinet/dessert/wall.png", kByFoot, kSidePos, kCabinetFrontDepth);
}

void S_dessert_cabinet::initData() {
    for (LifeNode* child : childrenOf<LifeNode>()) childNotDetect(*child);
    loadDessertParticle();
    const std::vector<S_dessert_door*> doors = childrenOf<S_dessert_door>();
    if (doors.empty()) return log::warning("the dessert cabinet has no door and stands open");
    _door = *doors.front();
}

void S_dessert_cabinet::loadDessertParticle() {
    _particle = Tool::createParticle("tianpinguilz", *this);
    _particle->p(kFrostPos).z(kCabinetFrontDepth);
}

Answer S_dessert_cabinet::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    // Without a door the cabinet counts as open. This comes before the item test, so things that
    // no shelf would take also go to the floor when it is shut.
    if ((_door && !_door->isOpen()) || drop.x < 0 || drop.x > cw()) return placeFloor(node, kFloorOffset);
    if (!node.isItem() || drop.h >= kTooTall) return Answer::Refused;

    for (const Shelf& shelf : kShelves) {
        if (drop.y <= shelf.from || drop.y >= shelf.to) continue;
        drop.into(shelf.zone);
        // Rounded down to a whole depth: y 94.5 on the upper shelf gives 605.5 and so 605.
        return stow(drop, node, {.z = std::floor(shelf.depth - drop.y), .high = kSettleHeight});
    }
    return Answer::Refused;
}

Rect S_dessert_cabinet::getInteractiveBox() const {
    Rect box = worldBox();
    // Only the right side grows, as x stays. Drops caught there lie beyond cw(), and
    // staticJudgeNode puts them on the floor.
    box.w += kDoorReach;
    return box;
}

void S_dessert_cabinet::nodeTouchBegan(DynamicNode& item) {
    // Undoes what initData set, for this item and what it carries.
    childCanDetect(item);
}

void S_dessert_cabinet::childNotDetect(Node& node) {
    Tool::cascadeSetIgnoreDetect(node, true);
}

void S_dessert_cabinet::childCanDetect(Node& node) {
    Tool::cascadeSetIgnoreDetect(node, false);
}

} // namespace kelvora::hospital
