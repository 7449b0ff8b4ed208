/*
 * One class serves two models of bedside cabinet, with measures from kModels and pictures from a
 * numbered folder. An item that is small enough and released above the model's lowest drop goes
 * onto the top; the rest is placed at the side.
 */
#include "kelvora/app/hospital/node/furniture/desks/BedTable.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"

namespace kelvora::hospital {
namespace {

struct Model {
    Vec2 mask;
    double lowestDrop;
    /// The top, which reaches to the right edge.
    double left, bottom, top;
};

/// By number, from 1.
constexpr std::array<Model, 2> kModels{{{{73, 84}, 40, 20, 125, 140}, {{79, 51}, 30, 30, 80, 130}}};
constexpr Size kLimit{150, 150};

std::string folderOf(int model) {
    return "hospital/4/static/bed_table/" + std::to_string(model) + "/";
}

} // namespace

BedTable::BedTable(const Params& params, int model) : StaticNode(params), _model(model) {
    _categoryName = "s_bed_table_" + std::to_string(model);
    _imgName = folderOf(model) + "1.png";
}

void BedTable::onRender() {
    StaticNode::onRender();
    // Model numbers start at 1, hence the - 1; at() throws for a number outside the table.
    D::img(folderOf(_model) + "mask.png").to(*this, 2).p(kModels.at(_model - 1).mask);
}

Answer BedTable::staticJudgeNode(Movable& node) {
    const Model& model = kModels.at(_model - 1);
    Drop drop(*this, node, DropBox::Own);
    if (!isSmallItem(node, drop, kLimit) || drop.y <= model.lowestDrop) return LifeTool::placeNodeSide(*this, node);
    // For model 1, an item released at y 50 is brought up to between 125 and 140.
    return drop.into(RectZone{model.left, cw(), model.bottom, model.top}).place();
}

} // namespace kelvora::hospital
