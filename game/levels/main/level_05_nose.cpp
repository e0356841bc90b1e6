/*
 * Counts the feather's touches and, at the needed number, plays the cat's reaction and brings out
 * the bird. OnTriggerEnter records time and count; Update judges them, calls React once and
 * watches for the tap on the bird. LetTheBirdGo follows when React's animation is over.
 */
#include "game/levels/main/level_05_nose.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/level_script.h"
#include "game/ui/game_ui_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(Nose);

void Nose::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("timeHold", timeHold)("Bird", Bird)("Feather", Feather)("numbersColl", numbersColl);
  f("p", p)("animCat", animCat);
}

void Nose::Start() {
  LevelScript::Start();
  Bird_tap.Reset(level_script::ComponentOf<Tap>(Bird));
  // Written game::Feather because the member Feather hides the type inside this class.
  Feather_dr.Reset(level_script::ComponentOf<game::Feather>(Feather));
  // The trick is not one a player guesses, so its hint comes free and at once.
  if (GameUIController* ui = GameUIController::Instance()) ui->ShowHint();
}

void Nose::OnTriggerEnter(eng::Collider& other) {
  if (!other.Object().CompareTag("feather")) return;
  timeStart = GetEngine().GetTime().time;
  ++timeColl;
  if (p && !p->IsPlaying()) p->Play();
}

void Nose::Update() {
  const double now = GetEngine().GetTime().time;
  // With numbersColl at 5, the fifth touch makes 5 <= 5 hold; FirstTime comes last, so isCompleted
  // is not spent before the other tests pass.
  if (timeHold >= now - timeStart && numbersColl <= static_cast<float>(timeColl) && level_script::FirstTime(isCompleted))
    React();
  if (Bird_tap && Bird_tap->IsTap()) PassOnce(Bird);
  if (now - timeStart > kTickleFade && p) p->Stop();
}

void Nose::React() {
  eng::Ref<Nose> self(this);
  level_script::PlayThen(animCat.Get(), "After1", [self] {
    if (self) self->LetTheBirdGo();
  });
  if (eng::Collider* grip = level_script::ComponentOf<eng::Collider>(Feather)) grip->SetEnabled(false);
  // The tip is live only while the feather is held, so it is normally still in hand here:
  // resetPosition ends the drag and sends it home.
  if (Feather_dr) {
    Feather_dr->SetEnabled(false);
    Feather_dr->resetPosition();
  }
}

void Nose::LetTheBirdGo() {
  if (animCat) animCat->PlayAnim("After2", true);
  GetEngine().GetTweens().Scale(&Object(), {1, 1, 1}, 0.01f);
  if (p) p->Stop();
  if (Bird) Bird->SetActive(true);
}

}  // namespace game
