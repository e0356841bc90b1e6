/*
 * Runs one bottle: presses choose between lifting, lowering, swapping and pouring, tweens animate
 * the result, and Update watches for the finished bottle. The bottles coordinate through the
 * manager's m_isChoosed and m_preChai, so at most one counts as lifted. A pour moves layers one at
 * a time from the source's nuocMaus to the destination's, each starting when the previous one has
 * grown. enableClick blocks both bottles meanwhile; the source gets it back once home, the
 * destination after its last layer.
 */
#include "game/levels/main/level_18_chai.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/main/level_18.h"
#include "game/levels/main/level_18_pour_solver.h"
#include "game/presentation/sound_effects.h"

namespace game {

ENG_REGISTER_COMPONENT(Chai);

namespace {
// Full height less a small tolerance, so rounding at the end of the scale tween cannot keep a
// bottle from counting as filled.
constexpr float kGrown = 1 - 1e-4f;
}

void Chai::Reflect(eng::Fields& f) {
  f("nuocMaus", nuocMaus)("PosList", PosList)("Pos", Pos)("time", time)("e_get", e_get)("tapSfx", tapSfx);
}

void Chai::Awake() {
  eng::GameObject* root = &Object();
  while (root->Parent()) root = root->Parent();
  m_gm.Reset(root->GetComponentInChildren<GameManager_Lv18>(true));
  Original_Pos = GetTransform().Position();
  Chai_tap.Reset(GetComponent<Tap>());
  // Off until the bottle is finished; Update reads this being off as the sign that the finish has
  // not been handled yet.
  level_script::SetEnabled(false, Chai_tap);
}

std::vector<std::string> Chai::LayerNames() const {
  std::vector<std::string> names;
  for (const eng::Ref<eng::GameObject>& layer : nuocMaus)
    if (layer) names.push_back(layer->Name());
  return names;
}

std::string Chai::TopName() const { return nuocMaus.empty() || !nuocMaus.back() ? "" : nuocMaus.back()->Name(); }

bool Chai::IsThreePink() const {
  const std::vector<std::string> names = LayerNames();
  return static_cast<int>(names.size()) == kCapacity &&
         std::all_of(names.begin(), names.end(), [](const std::string& n) { return n == GameManager_Lv18::kGoal; });
}

void Chai::PlayTapSfx() {
  if (SoundEffects* sfx = Sfx::Get(); sfx && !tapSfx.empty()) sfx->PlaySingle(tapSfx);
}

// Lifting and lowering go to fixed heights above and at the bottle's place, so quick presses
// never leave it drifting.
void Chai::Lift() {
  GetEngine().GetTweens().Move(&Object(), Original_Pos + eng::Vec3{0, kLift, 0}, time);
  m_gm->m_preChai.Reset(this);
  m_gm->m_isChoosed = true;
  PlayTapSfx();
}

void Chai::Lower() { GetEngine().GetTweens().Move(&Object(), Original_Pos, time); }

void Chai::OnPointerDown(const eng::PointerEvent&) {
  if (!m_gm || m_gm->m_isWin) return;
  Chai* lifted = m_gm->m_isChoosed ? m_gm->m_preChai.Get() : nullptr;
  if (!lifted) {
    if (!nuocMaus.empty() && enableClick) Lift();
    return;
  }
  if (!enableClick) return;
  if (lifted == this) {
    Lower();
    m_gm->m_isChoosed = false;
    PlayTapSfx();
    return;
  }
  // A full bottle or a different top colour cannot take the pour, so the lift passes to this one;
  // Lift overwrites m_preChai, and m_isChoosed stays true.
  if (Full() || (!nuocMaus.empty() && TopName() != lifted->TopName())) {
    lifted->Lower();
    Lift();
    return;
  }
  lifted->PourInto(*this, pour_solver::LayersPoured(lifted->LayerNames(), LayerNames()));
  m_gm->m_isChoosed = false;
  PlayTapSfx();
}

void Chai::PourInto(Chai& destination, int layers) {
  if (layers <= 0 || !destination.Pos) return;
  enableClick = false;
  destination.enableClick = false;  // until its layers have flowed in
  eng::Tweens& tweens = GetEngine().GetTweens();
  eng::Ref<Chai> self(this), into(&destination);
  // The whole flow takes kPourTime: two layers get 0.25 s each. It starts when the source arrives
  // at 0.5 s and ends at about 1 s, as the tilt completes and the way back begins.
  const float growTime = kPourTime / static_cast<float>(layers);
  tweens.Move(&Object(), destination.Pos->GetTransform().Position(), kBringTime).OnComplete([self, into, layers, growTime] {
    if (self && into) self->Transfer(into, layers, growTime, true);
  });
  tweens.Rotate(&Object(), kTilt, kTiltTime).OnComplete([self] {
    if (!self) return;
    eng::Tweens& back = self->GetEngine().GetTweens();
    back.Rotate(&self->Object(), 0, kBackTime);
    back.Move(&self->Object(), self->Original_Pos, kBackTime).OnComplete([self] {
      if (!self) return;
      self->enableClick = true;
      if (self->m_gm) self->m_gm->ReOfferHint();
    });
  });
}

void Chai::Transfer(const eng::Ref<Chai>& into, int left, float growTime, bool first) {
  Chai& d = *into;
  // Looked up before the pop below, since TopName reads the layer that is about to leave.
  eng::GameObject* stream = m_gm ? m_gm->StreamOf(TopName()) : nullptr;
  const int held = static_cast<int>(d.nuocMaus.size());
  if (nuocMaus.empty() || held >= kCapacity || static_cast<int>(d.PosList.size()) < kCapacity || !d.PosList[kCapacity - 1 - held]) {
    d.enableClick = true;
    return;
  }
  eng::Ref<eng::GameObject> layer = nuocMaus.back();
  nuocMaus.pop_back();
  layer->SetParent(&d.Object());
  // Places count from the top: an empty bottle fills PosList[2], one holding two layers fills
  // PosList[0].
  layer->GetTransform().SetPosition(d.PosList[kCapacity - 1 - held]->GetTransform().Position());
  layer->GetTransform().SetLocalRotation(0);
  layer->GetTransform().SetLocalScale({1, 0, 1});
  d.nuocMaus.push_back(layer);
  if (first && stream && d.Pos) {
    stream->GetTransform().SetPosition(d.Pos->GetTransform().Position());
    stream->SetActive(true);
  }
  eng::Ref<Chai> self(this);
  eng::Ref<eng::GameObject> flowing(stream);
  GetEngine().GetTweens().Scale(layer.Get(), {1, 1, 1}, growTime).OnComplete([self, into, left, growTime, flowing] {
    if (!self || !into) return;
    if (left > 1) {
      self->Transfer(into, left - 1, growTime, false);
      return;
    }
    if (flowing) flowing->SetActive(false);
    into->enableClick = true;
  });
}

void Chai::Update() {
  if (!m_gm || !Chai_tap) return;
  // The last layer joins the list before it has grown, so its height is checked too; enabling
  // Chai_tap makes this block run once.
  if (IsThreePink() && nuocMaus.back()->GetTransform().LocalScale().y >= kGrown && !Chai_tap->Enabled()) {
    Chai_tap->SetEnabled(true);
    enableClick = false;
    level_script::SetTapArea(Object(), kDoneTapSize);
    m_gm->ReOfferHint();
  }
  if (!m_gm->m_isWin && Chai_tap->IsTap()) Win();
  if (m_gm->m_isWin) enableClick = false;
}

void Chai::Win() {
  m_gm->m_isWin = true;
  if (PosList.empty() || !PosList[0]) return;
  eng::GameObject* top = PosList[0].Get();
  // The place moves to the bottle's parent first and the bottle then hangs from it, so passing the
  // place takes the whole bottle along. In the other order, a place sitting inside the bottle
  // would tie the two in a loop.
  top->SetParent(Object().Parent());
  Object().SetParent(top);
  level_script::Pass(top, e_get);
}

}  // namespace game
