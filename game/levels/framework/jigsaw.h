#pragma once
// Pieces of a picture put back together on a level's popup (shredded paper, a broken heart). Each
// piece has a DragPopUp; each fit is a point, a child of one piece, where another piece belongs
// against it. A piece held within reach of one of its points snaps exactly onto it (and sits
// there while it is held that near), so a player only has to bring it close; let go, it stays
// where it was last put. The picture is whole when every piece lies on one of its points and the
// pieces so joined are one group: two halves, each put together, lying apart are not a picture.
//
// A level script holds one, lists its pieces and fits in the order the snaps are tried, and
// calls MatchPopUp, then CheckPopUp, each frame while its popup is open.
#include <vector>

#include "engine/core/game_object.h"
#include "game/levels/framework/drag.h"

namespace game {

class Jigsaw {
 public:
  static constexpr float kSnapReach = 0.4f;  // a held piece this near a point snaps onto it
  static constexpr float kFitted = 0.1f;     // a piece this near a point fits there

  struct Piece {
    eng::Ref<eng::GameObject> object;
    eng::Ref<DragPopUp> drag;
  };
  // PIECE belongs on POINT.
  struct Fit {
    int piece = 0;
    eng::Ref<eng::GameObject> point;
  };

  std::vector<Piece> pieces;
  std::vector<Fit> fits;

  // Adds a piece (its DragPopUp taken from it) and returns its index for the fits.
  int AddPiece(const eng::Ref<eng::GameObject>& object);
  // PIECE belongs on POINT, a child of another piece.
  void AddFit(int piece, const eng::Ref<eng::GameObject>& point) { fits.push_back({piece, point}); }

  // Every held piece within kSnapReach of one of its points is put on it, the fits tried in
  // order (a later fit may move it on).
  void MatchPopUp() const;
  // The picture is whole.
  bool CheckPopUp() const;
  // The pieces' drags on or off.
  void SetDragsEnabled(bool enabled) const;

 private:
  // The index of the piece POINT is a child of; -1 for none.
  int OwnerOf(const eng::GameObject* point) const;
};

}  // namespace game
