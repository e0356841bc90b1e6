/*
 * Snaps held pieces onto their points and decides whether the picture is complete. MatchPopUp
 * moves pieces, and CheckPopUp then reads the resulting positions afresh, keeping no record of
 * earlier joins. Both walk the same list of fits and skip entries with a bad index or an empty
 * reference.
 */
#include "game/levels/framework/jigsaw.h"

#include <numeric>

#include "game/levels/framework/target_controller.h"

namespace game {

int Jigsaw::AddPiece(const eng::Ref<eng::GameObject>& object) {
  pieces.push_back({object, eng::Ref<DragPopUp>(object ? object->GetComponent<DragPopUp>() : nullptr)});
  return static_cast<int>(pieces.size()) - 1;
}

void Jigsaw::MatchPopUp() const {
  for (const Fit& fit : fits) {
    if (fit.piece < 0 || fit.piece >= static_cast<int>(pieces.size())) continue;
    const Piece& p = pieces[fit.piece];
    if (!p.object || !p.drag || !fit.point || !p.drag->IsDrag()) continue;
    if (!TargetController::CheckDistance(p.object.Get(), fit.point.Get(), kSnapReach)) continue;
    eng::Transform& t = p.object->GetTransform();
    // Only x and y come from the point; the piece keeps its own depth.
    t.SetPosition({fit.point->GetTransform().Position().xy(), t.Position().z});
  }
}

int Jigsaw::OwnerOf(const eng::GameObject* point) const {
  // The search starts at the parent and climbs, so a point nested deeper still finds its nearest
  // enclosing piece.
  for (const eng::GameObject* o = point ? point->Parent() : nullptr; o; o = o->Parent())
    for (std::size_t i = 0; i < pieces.size(); ++i)
      if (pieces[i].object.Get() == o) return static_cast<int>(i);
  return -1;
}

bool Jigsaw::CheckPopUp() const {
  if (pieces.empty()) return false;
  // Pieces that fit against each other are joined into groups.
  std::vector<int> group(pieces.size());
  std::iota(group.begin(), group.end(), 0);
  // Follows links to the group's representative, shortening the path on the way.
  const auto root = [&group](int i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  std::vector<bool> fitted(pieces.size(), false);
  for (const Fit& fit : fits) {
    if (fit.piece < 0 || fit.piece >= static_cast<int>(pieces.size())) continue;
    const Piece& p = pieces[fit.piece];
    if (!p.object || !fit.point || !TargetController::CheckDistance(p.object.Get(), fit.point.Get(), kFitted)) continue;
    fitted[fit.piece] = true;
    if (const int owner = OwnerOf(fit.point.Get()); owner >= 0) group[root(fit.piece)] = root(owner);
  }
  // With 0 joined to 1 and 2 joined to 3, all four may be fitted, yet the roots differ and the
  // result is false. Each piece also needs a fit of its own: being the owner of another's point
  // does not mark it fitted.
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (!fitted[i] || root(static_cast<int>(i)) != root(0)) return false;
  return true;
}

void Jigsaw::SetDragsEnabled(bool enabled) const {
  for (const Piece& p : pieces)
    if (p.drag) p.drag->SetEnabled(enabled);
}

}  // namespace game
