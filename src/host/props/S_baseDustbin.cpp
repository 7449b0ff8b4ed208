/*
 * Judges whether a thing let go over the bin falls in, and if so makes it hop inside and removes
 * it. `staticJudgeNode` leads to `drop`, whose last steps tell the derived bin, puff, squash the
 * bin and record the item. A tap only squashes the bin, and does nothing while an item is falling
 * or a squash is running.
 */
#include "host/props/S_baseDustbin.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/Tool.hpp"
#include "host/items/household/D_book.hpp"
#include "host/life/Drop.hpp"
#include "host/life/LifeTool.hpp"
#include "host/props/Squash.hpp"

namespace host {
namespace {

constexpr double kHopSeconds = 0.3;
/// When the item passes behind the bin's front.
constexpr double kSinkSeconds = 0.2;
constexpr double kInsideZ = 1;
constexpr double kPuffAboveMiddle = 10;
constexpr double kShakeSeconds = 0.08;
constexpr Vec2 kWide{1.1, 0.9};

} // namespace

S_baseDustbin::S_baseDustbin(const Params& params) : StaticNode(params) {
    _categoryName = "s_baseDustbin";
    _imgName = params.text("imgName", "hospital/static/dustbin/basket.png");
}

Answer S_baseDustbin::staticJudgeNode(Movable& node) {
    // Comes before the measuring in `swallows`, so a book is judged as it is when shut. It stays
    // shut even if the bin refuses it.
    shutBook(node);
    if (!swallows(node)) return Answer::Refused;
    drop(*node.asItem());
    return Answer::Handled;
}

bool S_baseDustbin::swallows(Movable& node) {
    const Drop released(*this, node, DropBox::Whole);
    // `isItem` is tested first, as the rest relies on `asItem`. With a `_widthShare` of 1 and a
    // bin 100 wide at size 0.8, an item 79 wide goes in and one 80 wide does not.
    return node.isItem() && !node.asItem()->_ignoreDustbin && released.x >= 0 && released.y > 0 &&
           released.w * _widthShare < cw() * _size;
}

void S_baseDustbin::shutBook(Movable& node) {
    if (node.is("d_book")) node.asItem()->setNodeStatus(D_book::Shut);
}

void S_baseDustbin::drop(DynamicNode& item) {
    droppingFlag() = true;
    soundEffect::playEffect("sfx26102061");
    Tool::cascadeSetIgnoreTouch(item);
    Tool::cascadeSetIgnoreDetect(item);

    // Taken while the item still has its old parent; afterwards it is set down at this same point
    // in the bin's space, so that it does not jump.
    const Vec2 start = toLocal(item.worldBox().bottomCentre());
    item.changeParent(*this, _hop.z);
    item.anchor(0.5, 0).p(start).scale(item._size);
    // Two thirds of the way through the hop the item drops from `_hop.z` to the depth inside the
    // bin.
    item.plan([&item] { item.z(kInsideZ); }, kSinkSeconds);
    item.line({A::union_({A::jumpTo(kHopSeconds, {cw() / 2, _hop.landingY}, _hop.arc),
                          A::scaleTo(kHopSeconds, _hop.shrink * item._size)}),
               A::fn([this, &item] {
                   onSwallowed(item);
                   createParticle();
                   feedback();
                   // The item is still whole here, since its removal is the step after this one.
                   LifeTool::updatetDustbinConfig(item, *this);
                   droppingFlag() = false;
               }),
               A::remove()});
}

void S_baseDustbin::createParticle() {
    Tool::createParticle("lajitonglz", *this).p(centre() + Vec2{0, kPuffAboveMiddle}).z(_hop.z);
}

void S_baseDustbin::feedback(Callback done) {
    line({squashStep(_size, {kWide}, kShakeSeconds), A::fn([done = std::move(done)] {
              if (done) done();
          })});
}

bool S_baseDustbin::onTouchBegan2(const Touch&) {
    if (_dropping || _isTouch) return true;
    soundEffect::playEffect("sfx29801006");
    squash();
    return true;
}

void S_baseDustbin::squash(double stretch) {
    // Set until the squash ends, so that quick taps do not pile up squashes on each other.
    _isTouch = true;
    line({squashStep(_size, {kWide, {0.9, stretch}}), A::fn([this] { _isTouch = false; })});
}

} // namespace host
