#pragma once
// What every level script does the same way: check the scene references it cannot play a frame
// without, show its goal, guard each one-off reaction so that no gesture runs it twice, and pass
// the level with its found object. A level script derives from LevelScript and keeps only its own
// trick.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace game {
class SkeletonAnimController;
}

namespace game {

// The base of a level's script: the found effect and the goal picture every level has, the goal
// laid out before the first frame, and the guarded pass of the level.
class LevelScript : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> e_get;   // plays when the found object's ring has filled
  eng::AssetRef<eng::Sprite> target_spr;  // the goal icon's picture
  bool m_isWin = false;                   // set before the pass, so no gesture passes it twice

  void Reflect(eng::Fields& f) override;
  // Shows the goal; a script with more to do before its first frame calls this first.
  void Start() override;

 protected:
  // Passes the level with FOUND, once.
  void PassOnce(eng::GameObject* found);
};

}  // namespace game

namespace game::level_script {

// A reference a level script needs every frame, with the name its log line gives it; one without
// a name (a component the script fetched itself) is checked quietly.
struct Needed {
  template <class T>
  Needed(const char* logName, const eng::Ref<T>& ref) : name(logName), present(static_cast<bool>(ref)) {}
  template <class T>
  Needed(const eng::Ref<T>& ref) : present(static_cast<bool>(ref)) {}  // NOLINT: reads as a list entry

  const char* name = nullptr;
  bool present = false;
};

// True when every reference is set. Otherwise the first missing one, in the order given, is
// logged as its name followed by " not found" (nothing for a quiet one), and the script skips
// the frame.
bool Found(std::initializer_list<Needed> needed);

// The component T on OBJECT; nullptr without either.
template <class T>
T* ComponentOf(const eng::Ref<eng::GameObject>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// Switches each component that is there on or off.
template <class... C>
void SetEnabled(bool enabled, const eng::Ref<C>&... components) {
  (..., (components ? components->SetEnabled(enabled) : void()));
}

// The single goal icon of the in-game bar shows PICTURE.
void ShowGoal(const eng::AssetRef<eng::Sprite>& picture);

// True only the first time for DONE, which it sets: the reaction it guards runs once.
bool FirstTime(bool& done);

// The single target is found: it goes into the goal icon, and the level is won.
void Pass(eng::GameObject* found, eng::ParticleSystem* e);
// Passes the level with FOUND unless WON says it is already passed; sets WON.
void PassOnce(bool& won, eng::GameObject* found, eng::ParticleSystem* e);

// Two pieces become one: MOVED is put at AT (keeping its own depth) and loses what is left of its
// press enlargement, and then CHILD goes under PARENT, so that the pair moves and scales as one.
void Join(eng::GameObject& moved, eng::Vec2 at, const eng::Ref<eng::GameObject>& child,
          const eng::Ref<eng::GameObject>& parent);

// The box collider of OBJECT takes taps over SIZE, around OFFSET when given.
void SetTapArea(eng::GameObject& object, eng::Vec2 size, std::optional<eng::Vec2> offset = std::nullopt);

// CHARACTER plays ANIM once and THEN runs when it ends; without a character THEN runs at once.
void PlayThen(SkeletonAnimController* character, std::string_view anim, std::function<void()> then);

// A character's reaction that brings out the found object: CHARACTER plays FIRST once; when it
// ends, SHOWN appears and the character goes on with NEXT (looping when told).
void PlayThenShow(const eng::Ref<SkeletonAnimController>& character, std::string_view first, std::string next,
                  bool loopNext, const eng::Ref<eng::GameObject>& shown);

// Every collider of OBJECT switched on or off; nothing without an object.
void SetColliders(eng::GameObject* object, bool enabled);

}  // namespace game::level_script
