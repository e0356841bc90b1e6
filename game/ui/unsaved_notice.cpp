/*
 * Switches the notice on at waking when a preference store exists and reports that it cannot save,
 * and off in every other case.
 */
#include "game/ui/unsaved_notice.h"

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"

namespace game {

ENG_REGISTER_COMPONENT(UnsavedNotice);

void UnsavedNotice::Reflect(eng::Fields& f) { f("notice", notice); }

void UnsavedNotice::Awake() {
  const eng::PrefStore* prefs = GetEngine().GetPrefs();
  if (notice) notice->SetActive(prefs && prefs->CannotSave());
}

}  // namespace game
