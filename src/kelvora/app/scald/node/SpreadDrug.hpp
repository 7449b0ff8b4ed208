#pragma once

#include "kelvora/com/StageNode.hpp"

namespace kelvora::scald {

class Bandage;
class Hand;
class Scissors;
class Swab;
class Trashcan;
namespace popup {
class TakeDrugPopup;
}

/// The last stage: ointment is taken from the tube and rubbed on, then one finger after another is bandaged.
class SpreadDrug : public StageNode {
public:
    using StageNode::StageNode;

    void onRender() override;
    void gameStart() override;

    // Ointment

    /// One rub of the swab, at a world point.
    void spreadEvent(Vec2 pos);
    /// Whether the swab lies on the trash can; if so, the can takes it.
    bool isCarashTrashcan();

    // Bandages

    void startBindUp();
    /// A strip has been drawn.
    void bindFinished();
    void nextBandage();
    void scissorsEnter();
    /// How far a world point is from the cut line; 0 while there is no line, which the scissors, locked until the
    /// line is laid, never ask.
    double scissorsJudge(Vec2 pos) const;
    /// The scissors are at the line.
    void croppinEvnet();
    void nextThumb();

private:
    void takeDrugFinished();
    void spreadFinsh();
    void placeToTrashcan();

    void focusThumb(Callback focused = {});
    void zoom(Vec2 position, double scale, Callback done);
    void bandageEnter();
    void spreadDrugFinish();
    void gameOver();

    Ref<Hand> _hand;
    Ref<popup::TakeDrugPopup> _popup;
    Ref<Swab> _swab;
    Ref<Trashcan> _trashcan;
    Ref<Bandage> _bandage;
    Ref<Scissors> _scissors;
    /// The finger being bandaged, from 1.
    int _thumbNum = 1;
};

} // namespace kelvora::scald
