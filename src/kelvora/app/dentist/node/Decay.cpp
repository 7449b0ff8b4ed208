/*
 * Builds a tooth's decay in two layers and wears them down stroke by stroke. The constructor lays
 * each piece's intact picture into one canvas and puts its broken picture underneath as a sprite.
 * drill() counts hits on the sprites and rubs the canvas; the sixth hit on a piece removes both of
 * its layers through overEvent(). The tooth is cleared when no piece is left, however much of the
 * canvas remains.
 */
#include "kelvora/app/dentist/node/Decay.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/TH.hpp"

namespace kelvora::dentist {
namespace {

constexpr double kSurfaceZ = 2200;
constexpr int kHitsToBreak = 6;
constexpr Eraser kBur{.spacing = 5};

/// `state` is "c" for the intact piece and "b" for the broken one.
std::string piecePicture(const std::string& state, int tooth, int id) {
    return D::numbered("dentist/fill/cavity/" + state + std::to_string(tooth) + "/b", id);
}

} // namespace

Decay::Decay(Node& view, const ToothConfig& tooth) {
    _cavityTexture = make<Canvas>(view.contentSize()).to(view, kSurfaceZ).p(view.centre());
    for (const PieceConfig& piece : tooth.pieces) {
        const Vec2 position = piece.basePos + tooth.pieceShift;
        _cavityTexture->stamp(piecePicture("c", tooth.index, piece.id), {.position = position});
        _cavityFragments.push_back({D::img(piecePicture("b", tooth.index, piece.id)).to(view, piece.z).p(position)});
    }
}

Decay::Drilled Decay::drill(Vec2 startPos, Vec2 endPos) {
    const auto piece = std::ranges::find_if(
        _cavityFragments, [&](const Piece& each) { return TH::isTouchInside(*each.picture, endPos); });
    Drilled drilled{.hit = piece != _cavityFragments.end()};
    // The count rises only on a hit, so the end iterator is never followed. The position is read
    // before overEvent() removes the picture.
    if (drilled.hit && ++piece->_drillCount == kHitsToBreak) {
        drilled.brokenAt = piece->picture->point();
        overEvent(*piece);
        _cavityFragments.erase(piece);
    }
    // The rubbing needs no hit. A stroke of no length rubs nothing, yet it has already counted as
    // a hit above.
    eraseStroke(*_cavityTexture, startPos, endPos, kBur);
    return drilled;
}

void Decay::overEvent(Piece& piece) {
    const Sprite& picture = *piece.picture;
    // The broken picture serves as the eraser's shape, 5% larger, so that no rim of the surface is
    // left around the gap.
    _cavityTexture->stamp(picture.image(), {.position = picture.point(), .scale = 1.05, .blend = Blend::Erase});
    piece.picture.remove();
}

void Decay::setVisible(bool visible) {
    _cavityTexture->visible(visible);
    for (const Piece& piece : _cavityFragments) piece.picture->visible(visible);
}

} // namespace kelvora::dentist
