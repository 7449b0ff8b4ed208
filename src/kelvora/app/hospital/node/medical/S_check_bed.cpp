#include "kelvora/app/hospital/node/medical/S_check_bed.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kLyingScale = 0.8;
constexpr double kLowestDrop = -35;

struct Variant {
    Vec2 board;
    double boardDepth;
    /// Whether the backrest's picture is that of the whole bed.
    bool boardIsAll;
    /// Smaller patients lie further up the couch.
    Vec2 babyOffset, childOffset;
};
constexpr Variant kVariants[] = {
    {{90.9, 127}, -1, false, {-60, 80}, {-40, 40}},
    {{190, -2}, 1, true, {-65, 80}, {-40, 40}},
};

/// A table that is too short repeats its last row.
template <class Row>
Row rowOf(const std::vector<Row>& table, int step) {
    return table[std::min<std::size_t>(step, table.size()) - 1];
}

} // namespace

S_check_bed::S_check_bed(const Params& params)
    : S_bed_lateral(params, kLyingScale), _limitStatus(std::max(params.integer("limitStatus", 2), 1)),
      _sleepAngleTbl(params.numbers("sleepAngleTbl")), _sleepMouthPosTbl(params.points("sleepMouthPosTbl")) {
    _categoryName = "s_check_bed";
    _tag = std::clamp(_tag, 1, static_cast<int>(std::size(kVariants)));
    _imgName = folder() + "bed.png";
    _status = params.integer("boardStatus", kFlat);
    if (_sleepAngleTbl.empty()) _sleepAngleTbl = {-40, -20};
    if (_sleepMouthPosTbl.empty()) _sleepMouthPosTbl = {{210, 50}, {180, 50}};
}

void S_check_bed::loadOther() {
    const Variant& variant = kVariants[_tag - 1];
    if (variant.boardIsAll) opacity(0);
    _board = standPart(*this, {}, variant.board, variant.boardDepth);
    setBoardStatus(_status);
}

Answer S_check_bed::staticJudgeNode(Movable& node) {
    const Answer answer = S_bed_lateral::staticJudgeNode(node);
    if (node.isRole() && answer == Answer::Handled) setRolePosAndAngle();
    return answer;
}

bool S_check_bed::isInZone(const Drop& drop) const {
    return drop.y >= kLowestDrop;
}

Vec2 S_check_bed::rolePosition(const Role& role) const {
    const Variant& variant = kVariants[_tag - 1];
    // The mascots are built like children, and would miss the pillow if they lay like grown-ups.
    const Vec2 offset = role.isBaby() ? variant.babyOffset : role.is("adult") ? Vec2{} : variant.childOffset;
    return _sleepMouthPos + role.anchorOffset(role.scale()) + offset;
}

void S_check_bed::chairup() {
    setBoardStatus(_status + 1);
    soundEffect::playEffect("sfx29801021");
}

void S_check_bed::chairdown() {
    setBoardStatus(_status - 1);
    soundEffect::playEffect("sfx29801020");
}

void S_check_bed::setBoardStatus(int step) {
    _status = std::clamp(step, kFlat, _limitStatus);
    _board->display(folder() + std::to_string(_status) + ".png");
    _sleepAngle = rowOf(_sleepAngleTbl, _status);
    _sleepMouthPos = rowOf(_sleepMouthPosTbl, _status);
    setRolePosAndAngle();
}

std::string S_check_bed::folder() const {
    return "hospital/3/static/checkbed/" + std::to_string(_tag) + "/";
}

} // namespace kelvora::hospital
