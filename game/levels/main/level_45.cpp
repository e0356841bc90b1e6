#include "game/levels/main/level_45.h"

#include <algorithm>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/presentation/sound_effects.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv45);

void GameController_Lv45::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("target_img", target_spr)("GiotNuocMat", GiotNuocMat)("minZoom", minZoom)("startSize", startSize)("closeSfx", closeSfx);
}

void GameController_Lv45::Awake() { GiotNuocMat_tap.Reset(level_script::ComponentOf<Tap>(GiotNuocMat)); }

// The view opens at least startSize high from its centre: the screen's own fit never goes below 8,
// where the tear would already take taps.
void GameController_Lv45::Start() {
  LevelScript::Start();
  cameras_.Take(GetEngine());
  gameCamera = cameras_.GameRef();
  UICamera = cameras_.InterfaceRef();
  if (!gameCamera) return;
  cameras_.SetSize(std::max(gameCamera->orthographicSize, startSize));
  maxZoom = gameCamera->orthographicSize;
  minZoom = std::min(minZoom, maxZoom);
  newSize = maxZoom;
  newPos = gameCamera->GetTransform().Position();
  originalWidth = 2 * gameCamera->Aspect() * maxZoom;
  originalHeight = 2 * maxZoom;
  UpdateBounds(maxZoom);
  level_script::SetColliders(GiotNuocMat.Get(), false);
}

void GameController_Lv45::OnDestroy() { cameras_.Restore(GetEngine()); }

void GameController_Lv45::Update() {
  if (!level_script::Found({{"GiotNuocMat", GiotNuocMat}, {"gameCamera", gameCamera}, {GiotNuocMat_tap}})) return;
  ZoomCamera();
  MoveCamera();
  CheckWin();
}

// Two fingers: the world under them follows them, spreading zooms in.
void GameController_Lv45::ZoomCamera() {
  const std::optional<FingerCamera::View> view = cameras_.TwoFingerPinch(GetEngine().GetInput(), minZoom, maxZoom);
  if (view) PlaceView(view->centre, view->size);
}

// One finger drags the square along under it, inside the start view.
void GameController_Lv45::MoveCamera() {
  const std::optional<eng::Vec2> to = cameras_.OneFingerPan(GetEngine().GetInput(), FingerCamera::PanFrom::Anywhere);
  if (to) PlaceView(*to, gameCamera->orthographicSize);
}

void GameController_Lv45::CheckWin() {
  const bool close = gameCamera->orthographicSize <= kTapSize;
  level_script::SetColliders(GiotNuocMat.Get(), close);
  if (close && !wasClose_ && !isWin && !closeSfx.empty())
    if (SoundEffects* sfx = Sfx::Get()) sfx->PlaySingle(closeSfx);
  wasClose_ = close;
  if (GiotNuocMat_tap->IsTap() && !isWin) {
    isWin = true;
    PassOnce(GiotNuocMat.Get());
  }
}

void GameController_Lv45::PlaceView(eng::Vec2 xy, float size) {
  newSize = std::clamp(size, minZoom, maxZoom);
  UpdateBounds(newSize);
  const eng::Vec3 at = gameCamera->GetTransform().Position();
  newPos = {std::clamp(xy.x, minPosX, maxPosX), std::clamp(xy.y, minPosY, maxPosY), at.z};
  cameras_.SetSize(newSize);
  cameras_.MoveTo(newPos.xy());
}

// The view of SIZE may go as far as keeps it inside the start view.
void GameController_Lv45::UpdateBounds(float size) {
  const eng::Vec3 start = cameras_.StartPosition();
  currentWidth = 2 * gameCamera->Aspect() * size;
  currentHeight = 2 * size;
  const float dx = std::max(0.0f, (originalWidth - currentWidth) / 2);
  const float dy = std::max(0.0f, (originalHeight - currentHeight) / 2);
  minPosX = start.x - dx;
  maxPosX = start.x + dx;
  minPosY = start.y - dy;
  maxPosY = start.y + dy;
}

}  // namespace game
