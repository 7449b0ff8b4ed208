/*
 * Moves a couch's backrest in steps and keeps the patient in line with it. After construction,
 * each change of step goes through `setBoardStatus`, which clamps the step, swaps the backrest's
 * picture, looks up the angle and mouth point and then places the patient again. The drop limit
 * and the patient's place are supplied to the base class by overrides.
 */
#include "kelvora/app/hospital/node/medical/S_check_bed.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kLyingScale = 0.8;
constexpr double kLowestDrop = -35;

constexpr int kTags = 2;

/// A table that is too short repeats its last row.
template <class Row>
Row rowOf(const std::vector<Row>& table, int step) {
    // Steps count from 1, so with two rows step 3 gives min(3, 2) - 1 = 1, the last row. The table
    // must not be empty, which the constructor sees to.
    return table[std::min<std::size_t>(step, table.size()) - 1];
}

} // namespace

S_check_bed::S_check_bed(const Params& params)
    : S_bed_lateral(params, kLyingScale), _limitStatus(std::max(params.integer("limitStatus", 2), 1)),
      _sleepAngleTbl(params.numbers("sleepAngleTbl")), _sleepMouthPosTbl(params.points("sleepMouthPosTbl")) {
    _categoryName = "s_check_bed";
    // Clamped before `folder()` is first called, as the tag names the picture folder and also
    // indexes `roleOffsetTbl`.
    _tag = std::clamp(_tag, 1, kTags);
    _imgName = folder() + "bed.png";
    _boardStatus = std::clamp(params.integer("boardStatus", kFlat), kFlat, _limitStatus);
    _status = _boardStatus;
    if (_sleepAngleTbl.empty()) _sleepAngleTbl = {-40, -20};
    if (_sleepMouthPosTbl.empty()) _sleepMouthPosTbl = {{210, 50}, {180, 50}};
}

void S_check_bed::loadOther() {
    _tag == 1 ? loadOther1() : loadOther2();
    setBoardStatus(_boardStatus);
}

void S_check_bed::loadOther1() {
    _board = standPart(*this, {}, {90.9, 127}, -1);
}

void S_check_bed::loadOther2() {
    opacity(0);
    _board = standPart(*this, {}, {190, -2}, 1);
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
    // Stays zero for a category without a row; on tag 1 a child gets {-40, 40}.
    Vec2 offset;
    for (const RoleOffset& row : roleOffsetTbl[_tag - 1]) {
        if (role.is(row.category)) offset = row.offset;
    }
    return _sleepMouthPos + role.anchorOffset(role.scale()) + offset;
}

void S_check_bed::chairup() {
    setBoardStatus(_boardStatus + 1);
    soundEffect::playEffect("sfx29801021");
}

void S_check_bed::chairdown() {
    setBoardStatus(_boardStatus - 1);
    soundEffect::playEffect("sfx29801020");
}

void S_check_bed::setBoardStatus(int step) {
    _boardStatus = std::clamp(step, kFlat, _limitStatus);
    _status = _boardStatus;
    _board->display(folder() + std::to_string(_boardStatus) + ".png");
    _sleepAngle = rowOf(_sleepAngleTbl, _boardStatus);
    _sleepMouthPos = rowOf(_sleepMouthPosTbl, _boardStatus);
    // Comes after both lookups, because `rolePosition` reads the new `_sleepMouthPos`.
    setRolePosAndAngle();
}

std::string S_check_bed::folder() const {
    return "hospital/3/static/checkbed/" + std::to_string(_tag) + "/";
}

} // namespace kelvora::hospital
