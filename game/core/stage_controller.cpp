/*
 * Carries one stage from the loading of its scene to the reload that replaces it. Start opens the
 * screen named by CurrentStage; StartLevel chooses a template and LevelStartSequence places and
 * starts it; End reports the result and, on a win, saves progress. The ways on to another level
 * first write what to play into GlobalController's static state, then reload the scene behind the
 * cover, so the new stage reads its orders from there. Callbacks given to screens and
 * advertisements hold an eng::Ref, since this stage may be gone when they run.
 */
#include "game/core/stage_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_manifest.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/level_order.h"
#include "game/core/pref_keys.h"
#include "game/core/stage_screens.h"
#include "game/presentation/sound_effects.h"
#include "game/services/ads/ad_networks.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/analytics/analytics_reporter.h"
#include "game/services/analytics/event_names.h"

namespace game {

ENG_REGISTER_COMPONENT(StageController);

namespace {
constexpr float kCoverDuration = 0.3f;

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

void StageController::Reflect(eng::Fields& f) {
  f("noHomeScreen", noHomeScreen);
  f("useSavedLevel", useSavedLevel);
  f("sfxWin", sfxWin);
  f("SpecialLevelLimit", SpecialLevelLimit);
  f("earning", earning);
  f("earningX", earningX);
}

void StageController::Awake() {
  // Opened without the start-up scene: go there first; it brings the player back.
  if (GlobalController::StartSceneName == GetEngine().ActiveScene().Name()) {
    GetEngine().LoadScene("Splash");
    return;
  }
  // Reached only by a stage that stays. One that redirects leaves the slot alone, and registered_
  // keeps its Start from opening a level on the way out.
  InstanceSlot<StageController>::Register(this);
  registered_ = true;
}

void StageController::OnDestroy() {
  InstanceSlot<StageController>::Unregister(this);
}

void StageController::Start() {
  if (!registered_) return;
  listLevelSpecialIndexes.clear();
  if (LevelController* lc = LevelController::Instance()) {
    // Needed before StartSequence runs, as the level it starts is wrapped by this limit. The index
    // list begins with every catalogue position; GetRandomSpecialLevelID strikes off the played
    // ones.
    LevelLimit = lc->CountMainTemplates();
    for (int i = 0; i < static_cast<int>(lc->ListLevelSpecials.size()); ++i) listLevelSpecialIndexes.push_back(i);
  }
  showingInter = true;
  StartCoroutine(StartSequence());
}

long long StageController::PlayTime() const {
  // Whole seconds since the level started, cut off and not rounded: 75.8 gives 75. Unscaled time
  // keeps a slowed or frozen game clock from shortening it.
  return static_cast<long long>(GetEngine().GetTime().unscaledTime - playTimeInSeconds);
}

void StageController::PrepareNextLevel(const std::string& path, int mainLevel) {
  // Preparing is optional: a path that is empty or has no template is passed over quietly, and a
  // mainLevel of 0 prepares the pictures but no title.
  if (path.empty() || !GetEngine().GetTemplates().Exists(path)) return;
  eng::PreparePicturesOf(GetEngine(), path);
  if (StageScreens* screens = Screens::Get(); screens && mainLevel > 0) screens->PrepareInGameUI(mainLevel);
}

void StageController::LevelBreak(std::function<void()> callback, bool hideCover) {
  // Without screens there is no cover to wait for, so the callback runs at once and the flow still
  // moves on. Callers pass hideCover as false when the callback reloads the scene, and as true
  // when play goes on in this same stage.
  if (StageScreens* screens = Screens::Get()) screens->ShowLevelBreak(std::move(callback), kCoverDuration, 0, hideCover);
  else callback();
}

void StageController::RequestInterstitialWhileShowing() {
  // Cleared once a rewarded video has paid out, so the player is not shown an interstitial on top
  // of it; the next stage's Start sets it again.
  if (!showingInter) return;
  if (GlobalController* global = GlobalController::Instance()) global->ShowInterstitial();
}

eng::Co StageController::StartSequence() {
  eng::PrefStore* prefs = GetEngine().GetPrefs();
  const bool entered = prefs && prefs->GetInt(pref_key::kPlayerEntered, 0) == 1;
  co_await eng::NextFrame();
  IsOver = false;
  if (noHomeScreen) {
    GlobalController::CurrentStage = StageScreen::InGame;
    if (StageScreens* screens = Screens::Get()) screens->SwitchStageUI(true);
    StartLevel();
  } else if (!entered) {
    // The very first launch opens straight in the level, without the home screen.
    if (prefs) {
      // Written before the level starts, so the reload after it no longer counts as the first
      // launch.
      prefs->SetInt(pref_key::kPlayerEntered, 1);
      prefs->Save();
    }
    GlobalController::CurrentStage = StageScreen::InGame;
    StartLevel();
  } else if (GlobalController::CurrentStage == StageScreen::InGame) {
    // The usual path after a reload: NextLevel, Restart and the ForceStart methods leave
    // CurrentStage at InGame and the level to play in the static state.
    StartLevel();
  } else if (GlobalController::CurrentStage == StageScreen::LevelSelector) {
    // Left a level for the level selector: this fresh stage opens on it.
    if (StageScreens* screens = Screens::Get()) {
      screens->SwitchStageUI(true);
      screens->ShowLevelSelector();
    }
  } else {
    // Also taken in a fresh process, where CurrentStage is still None.
    GlobalController::CurrentStage = StageScreen::Home;
    if (StageScreens* screens = Screens::Get()) screens->SwitchStageUI(true);
  }
  co_await eng::NextFrame();
  if (GlobalController* global = GlobalController::Instance()) global->ShowBanner();
}

void StageController::StartLevel() {
  if (useSavedLevel) {
    if (DataController::Instance()) {
      // A replay outranks the level in order, which a win has already moved on. Whoever wants
      // another level must therefore set ReplayingLevel to 0 first.
      if (GlobalController::ReplayingLevel > 0) GlobalController::CurrentLevelIndex = GlobalController::ReplayingLevel;
    } else {
      GlobalController::CurrentLevelIndex = 1;
    }
  }
  if (LevelController* lc = LevelController::Instance())
    mapIndex = lc->LoadLevel(GlobalController::CurrentLevelIndex, LevelLimit);
  // Decided before the level is played, while the saved number has not moved: starting with 6 sets
  // the flag, and it still holds at Next, when a win has made the number 7.
  CheckWillShowSpecialLevelPopup();
  if (willShowSpecialPopupIfAny)
    if (DirectAdNetwork* direct = DirectAds::Get()) direct->PreloadNative(native_slot::kSpecialPopup);
  StartCoroutine(LevelStartSequence());
}

void StageController::CheckWillShowSpecialLevelPopup() {
  const DataController* data = DataController::Instance();
  const int levelIndex = data ? data->Data.LevelIndex : 0;
  // Leaves out level 3, so the first numbers that qualify are 6, 9 and 12.
  if (levelIndex > 3) {
    willShowSpecialPopupIfAny = levelIndex % 3 == 0;
    if (willShowSpecialPopupIfAny && GlobalController::CurrentLevelType == LevelType::Main)
      eng::log::Info("will show special level popup");
  } else {
    willShowSpecialPopupIfAny = false;
  }
}

eng::Co StageController::LevelStartSequence() {
  LevelController* lc = LevelController::Instance();
  if (!lc) co_return;
  lc->SetUpLevel();
  // SetUpLevel reports failure only through Level, whether no template was chosen or placing it
  // went wrong.
  if (!lc->Level) {
    ReturnHomeFromALevelThatCannotStart();
    co_return;
  }
  lc->Level->SetUp();
  if (StageScreens* screens = Screens::Get()) screens->ShowInGameUI(GlobalController::CurrentLevelIndex);
  co_await eng::NextFrame();
  // The level may have been destroyed during the frame just waited.
  if (!lc->Level) co_return;
  lc->Level->StartLevel();
  // PlayTime counts from here, so loading and setting up are not part of it.
  playTimeInSeconds = static_cast<float>(GetEngine().GetTime().unscaledTime);
}

// The cover came down for this level and only a started level lifts it: without the way home the
// player would face a blank, blocking screen.
void StageController::ReturnHomeFromALevelThatCannotStart() {
  // The index is zero-based; the message gives the number as the player counts it, so index 4 is
  // level 5.
  if (GlobalController::CurrentLevelType == LevelType::Special)
    eng::log::Error("Special level {} cannot start: back to the home screen", GlobalController::CurrentLevelSpecialIndex + 1);
  else
    eng::log::Error("Level {} cannot start: back to the home screen", GlobalController::CurrentLevelIndex);
  GlobalController::CurrentStage = StageScreen::Home;
  if (StageScreens* screens = Screens::Get()) screens->SwitchStageUI(true);
}

void StageController::End(bool win) {
  // The first result stands: a win arriving after a loss, or the reverse, is dropped until
  // StartSequence or a way back clears the flag.
  if (IsOver) return;
  IsOver = true;
  if (StageScreens* screens = Screens::Get()) screens->SwitchStageUI(false);
  StartCoroutine(EndSequence(win));
}

eng::Co StageController::EndSequence(bool win) {
  // Taken before the win moves CurrentLevelIndex on, so the reports name the level just played.
  const int level = GlobalController::CurrentLevelIndex;
  if (!win) {
    // A loss changes neither the saved progress nor ReplayCount, which goes on counting attempts
    // until a win or a skip.
    co_await eng::Wait(1.0f);
    if (AnalyticsReporter* a = Analytics::Get()) a->LogLevelFail(level, PlayTime(), GlobalController::ReplayCount);
    StartCoroutine(EndScreenSequence(false));
    co_return;
  }
  co_await eng::NextFrame();
  DataController* data = DataController::Instance();
  // Special levels stay out of this list, and winning a listed level again reports nothing unless
  // it is level 1.
  if (GlobalController::CurrentLevelType == LevelType::Main && data &&
      (!Contains(data->Data.Levels, level) || level == 1)) {
    // Level 1 reports every win, but is listed once: a new record lists it already.
    if (!Contains(data->Data.Levels, level)) data->Data.Levels.push_back(level);
    const std::string nnn = event_name::Nnn(level);
    if (AnalyticsReporter* a = Analytics::Get()) {
      a->LogLevelComplete(level, PlayTime(), GlobalController::ReplayCount);
      a->LogCustomEvent(event_name::Checkpoint(level), "", "");
    }
    if (AttributionReporter* af = Attribution::Get()) {
      af->LogCustomEvent(event_name::kLevelAchieved, event_param::kAfLevel, nnn);
      if (event_name::IsLevelAchievedMilestone(level))
        af->LogCustomEvent(event_name::LevelAchievedMilestone(level), event_param::kAfLevel, nnn);
    }
  }
  if (LevelController* lc = LevelController::Instance()) {
    // Asked after the win is listed, so the search steps past it: with 1 to 4 listed the next is
    // 5. Winning 2 again with 1 to 9 listed gives 10, so a replay leads back to the player's
    // furthest level (test mode simply adds 1).
    const int next = lc->GetNextLevelInOrder();
    GlobalController::CurrentLevelIndex = next;
    if (data) data->Data.LevelIndex = next;
    // The next level is known now: its pictures and title are made while the end screen shows,
    // so its first frame does not wait for them.
    PrepareNextLevel(lc->MainTemplateFor(next, LevelLimit), next);
  }
  // Saved once the list and the next number are both up to date, so the stored record never has
  // one without the other.
  if (data) data->SaveData();
  StartCoroutine(EndScreenSequence(true));
  // Reset only after LogLevelComplete has read it.
  GlobalController::ReplayCount = 0;
}

eng::Co StageController::EndScreenSequence(bool win) {
  if (win) {
    if (SoundEffects* sfx = Sfx::Get()) sfx->PlaySingle(sfxWin);
    if (StageScreens* screens = Screens::Get()) screens->ShowConfetti();
  }
  co_await eng::Wait(0.5f);
  if (StageScreens* screens = Screens::Get()) screens->ShowGameEnd(win);
  endScreenShown_ = true;
  ShowEndAds();
}

void StageController::ShowEndAds() {
  if (GlobalController* global = GlobalController::Instance()) global->ShowMREC();
}

void StageController::Next() {
  // A second press can reach the next control before the rating popup takes input: the coins are
  // paid once a visit.
  if (nextTaken_) return;
  nextTaken_ = true;
  DataController* data = DataController::Instance();
  if (data) {
    data->Data.Coin += earning;
    data->SaveData();
  }
  const int levelIndex = data ? data->Data.LevelIndex : 0;
  StageScreens* screens = Screens::Get();
  // The saved number is already the next level here, so the popup comes after winning 3, 7 and 11,
  // when it stands at 4, 8 and 12.
  if (levelIndex % 4 != 0 || GlobalController::IsRated || !screens) {
    NextAfterRating();
    return;
  }
  eng::Ref<StageController> self(this);
  // Both of the popup's callbacks lead to the same step, so either answer carries the player on.
  screens->ShowRateUs([self] { if (self) self->NextAfterRating(); }, [self] { if (self) self->NextAfterRating(); });
}

void StageController::NextAfterRating() {
  StageScreens* screens = Screens::Get();
  const int offered = screens ? SpecialLevelToOffer() : -1;
  // Covers both no offer and no screens to show one.
  if (offered < 0) {
    NextLevel();
    return;
  }
  // The offer's events and its accept read the entry from here.
  GlobalController::CurrentLevelSpecialIndex = offered;
  eng::Ref<StageController> self(this);
  // LevelController is not tested again: SpecialLevelToOffer returns an index only when the
  // controller exists and the index lies in its catalogue.
  screens->ShowSpecialLevelOffer(LevelController::Instance()->ListLevelSpecials[offered],
                                 [self] { if (self) self->AfterSpecialLevelOffer(); });
}

int StageController::SpecialLevelToOffer() {
  if (!willShowSpecialPopupIfAny || GlobalController::CurrentLevelType != LevelType::Main) return -1;
  const LevelController* lc = LevelController::Instance();
  if (!lc) return -1;
  // Comes after the checks above because it has effects: it draws a random number and shortens
  // listLevelSpecialIndexes.
  const int offered = GetRandomSpecialLevelID();
  // The smaller bound wins: a limit of 5 with 8 entries offers indexes 0 to 4.
  const int offerable = std::min(SpecialLevelLimit, static_cast<int>(lc->ListLevelSpecials.size()));
  if (offered < 0 || offered >= offerable) return -1;
  // A special level listed but not built yet is not offered, as its selector leaves it out.
  const LevelAsset& entry = lc->ListLevelSpecials[offered];
  if (entry.Prefab.empty() || !GetEngine().GetTemplates().Exists(entry.Prefab.path)) return -1;
  return offered;
}

void StageController::AfterSpecialLevelOffer() {
  // The level type carries the answer: if it is still Main the offer was not taken, and the main
  // order goes on.
  if (GlobalController::CurrentLevelType != LevelType::Special) {
    NextLevel();
    return;
  }
  // Played from the offer as from its selector: recorded, so its entry opens and it is not
  // offered again.
  const int special = GlobalController::CurrentLevelSpecialIndex;
  if (DataController* data = DataController::Instance()) data->RecordSpecialLevelPlayed(special);
  // The record takes the zero-based index, this call the number from 1, hence the + 1.
  ForceStartLevelSpecial(special + 1);
}

void StageController::NextLevel() {
  // CurrentLevelIndex must already name the next level: EndSequence or SkipLevel has set it. A
  // replay number left here would override it in StartLevel.
  GlobalController::ReplayingLevel = 0;
  GlobalController::CurrentLevelType = LevelType::Main;
  eng::Ref<StageController> self(this);
  LevelBreak([self] { if (self) self->ReloadScene(); }, false);
  RequestInterstitialWhileShowing();
}

void StageController::Restart() {
  if (const LevelController* lc = LevelController::Instance()) PrepareNextLevel(lc->LoadedLevel);
  // After a win CurrentLevelIndex already names the next level, so the replay takes the number
  // this stage loaded: having won 12 with 13 next, the reload plays 12 again.
  GlobalController::ReplayingLevel = mapIndex;
  ++GlobalController::ReplayCount;
  eng::Ref<StageController> self(this);
  LevelBreak([self] { if (self) self->ReloadScene(); }, false);
  RequestInterstitialWhileShowing();
}

void StageController::ReloadScene() {
  // The same scene is loaded afresh, and the Start of its new stage acts on the static state,
  // which therefore has to be complete before this call.
  GetEngine().LoadSceneAsync(GetEngine().ActiveScene().Name());
  if (DirectAdNetwork* direct = DirectAds::Get()) direct->PreloadNative(native_slot::kInGame);
}

void StageController::WatchAdsEarnX() {
  eng::Ref<StageController> self(this);
  if (GlobalController* global = GlobalController::Instance())
    global->ShowRewardedVideo([self] { if (self) self->EarnRewardX(); }, ad_placement::kBonusCoin);
}

void StageController::EarnRewardX() {
  if (AnalyticsReporter* a = Analytics::Get()) a->LogEarnCurrency(event_value::kCash, earningX, event_value::kBonusCoinSource);
  if (DataController* data = DataController::Instance()) data->SaveData();
  // Having watched a video, the player leaves this stage without an interstitial.
  showingInter = false;
}

void StageController::WatchAdsSkipLevel() {
  eng::Ref<StageController> self(this);
  // The request is logged before the video is asked for: a test-mode reward runs inside the
  // request, and its skip event must come after this one.
  const int level = GlobalController::CurrentLevelIndex;
  if (AnalyticsReporter* a = Analytics::Get()) a->LogCustomEvent(event_name::SkipLevel(level), event_param::kLevel, event_name::Nnn(level));
  if (GlobalController* global = GlobalController::Instance())
    global->ShowRewardedVideo([self] { if (self) self->SkipLevel(); }, ad_placement::kSkipLevel);
}

void StageController::SkipLevel() {
  showingInter = false;
  DataController* data = DataController::Instance();
  const int levelIndex = data ? data->Data.LevelIndex : GlobalController::CurrentLevelIndex;
  if (AnalyticsReporter* a = Analytics::Get()) a->LogLevelSkip(levelIndex, PlayTime(), GlobalController::ReplayCount);
  // Listed as if it were won, so the search for the next level does not come back to it.
  if (data && !Contains(data->Data.Levels, data->Data.LevelIndex)) data->Data.Levels.push_back(data->Data.LevelIndex);
  // Follows the skip report, which still needs the count.
  GlobalController::ReplayCount = 0;
  ++GlobalController::CurrentLevelIndex;
  // The saved number is only raised: skipping 7 makes both 8, while a saved number already further
  // on is kept.
  if (data && data->Data.LevelIndex < GlobalController::CurrentLevelIndex)
    data->Data.LevelIndex = GlobalController::CurrentLevelIndex;
  if (data) data->SaveData();
  NextLevel();
}

void StageController::StartGame() {
  GlobalController::CurrentStage = StageScreen::InGame;
  GlobalController::CurrentLevelType = LevelType::Main;
  eng::Ref<StageController> self(this);
  // No reload here: the home screen and the level share this stage, so the level is started under
  // the cover, which then lifts.
  LevelBreak([self] { if (self) self->StartLevel(); }, true);
  if (DirectAdNetwork* direct = DirectAds::Get()) direct->PreloadNative(native_slot::kInGame);
}

void StageController::GetBackHome() {
  IsOver = false;
  // Leaving for home ends a replay: the home screen shows, and plays, the level in order.
  GlobalController::ReplayingLevel = 0;
  // Read before it is overwritten, because the way home depends on the screen being left.
  const StageScreen previous = GlobalController::CurrentStage;
  GlobalController::CurrentStage = StageScreen::Home;
  StageScreens* screens = Screens::Get();
  // GetBackToLevelSelector opens the selector on a stage without a level, so there is nothing to
  // clear and switching screens is enough. From elsewhere the reload finds CurrentStage at Home
  // and opens there.
  if (previous == StageScreen::LevelSelector) {
    if (screens) {
      screens->HideLevelSelector();
      screens->SwitchStageUI(true);
    }
    return;
  }
  eng::Ref<StageController> self(this);
  LevelBreak([self] { if (self) self->ReloadScene(); }, false);
}

void StageController::GetBackToLevelSelector() {
  IsOver = false;
  GlobalController::CurrentStage = StageScreen::LevelSelector;
  eng::Ref<StageController> self(this);
  const LevelController* lc = LevelController::Instance();
  if (lc && lc->Level) {
    // A level leaves more than its root behind (objects its script moved out of it, a camera
    // moved or zoomed): a fresh stage leaves nothing of it, and opens on the selector.
    LevelBreak([self] { if (self) self->ReloadScene(); }, false);
    return;
  }
  // With no level placed there is nothing to clean up, so the screens change under the cover in
  // this same stage.
  LevelBreak(
      [self] {
        if (!self) return;
        StageScreens* screens = Screens::Get();
        if (!screens) return;
        screens->ClearResultScreen();
        screens->SwitchStageUI(true);
        screens->ShowLevelSelector();
      },
      true);
}

void StageController::ShowLevelSpecialSelector() {
  if (StageScreens* screens = Screens::Get()) screens->ShowSpecialLevelSelector();
}

void StageController::ForceStartLevel(int level) {
  if (StageScreens* screens = Screens::Get()) screens->HideLevelSelector();
  // Otherwise StartLevel would replace the chosen level with the one being replayed.
  GlobalController::ReplayingLevel = 0;
  GlobalController::CurrentStage = StageScreen::InGame;
  GlobalController::CurrentLevelType = LevelType::Main;
  GlobalController::CurrentLevelIndex = level;
  if (const LevelController* lc = LevelController::Instance()) PrepareNextLevel(lc->MainTemplateFor(level, LevelLimit), level);
  if (DirectAdNetwork* direct = DirectAds::Get()) direct->PreloadNative(native_slot::kInGame);
  eng::Ref<StageController> self(this);
  LevelBreak([self] { if (self) self->ReloadScene(); }, false);
}

void StageController::ForceStartLevelSpecial(int level) {
  if (StageScreens* screens = Screens::Get()) screens->HideSpecialLevelSelector();
  GlobalController::ReplayingLevel = 0;
  GlobalController::CurrentStage = StageScreen::InGame;
  GlobalController::CurrentLevelType = LevelType::Special;
  GlobalController::CurrentLevelSpecialIndex = level - 1;
  // The range check protects only the preparation. A number outside the catalogue still reloads,
  // and there LoadLevel logs it, no level is placed and LevelStartSequence returns to the home
  // screen.
  if (const LevelController* lc = LevelController::Instance();
      lc && level >= 1 && level <= static_cast<int>(lc->ListLevelSpecials.size()))
    PrepareNextLevel(lc->ListLevelSpecials[static_cast<size_t>(level - 1)].Prefab.path);
  if (DirectAdNetwork* direct = DirectAds::Get()) direct->PreloadNative(native_slot::kSpecialSelector);
  eng::Ref<StageController> self(this);
  LevelBreak([self] { if (self) self->ReloadScene(); }, false);
}

int StageController::FindDivisibleNumber(int dividend) { return level_order::FindDivisibleNumber(dividend); }

// Returns a catalogue index, or -1 for no offer. The random draw decides only once the saved level
// has reached three times the catalogue size; before that the entries come in order, one for every
// third level.
int StageController::GetRandomSpecialLevelID() {
  const DataController* data = DataController::Instance();
  const std::vector<int> played = data ? data->Data.ListLevelSpecialPlayed : std::vector<int>{};
  const LevelController* lc = LevelController::Instance();
  const int catalogueSize = lc ? static_cast<int>(lc->ListLevelSpecials.size()) : 0;
  // Draws until an unplayed entry turns up. Each played one is removed from the list, so the loop
  // ends, and an emptied list means that nothing is left to offer.
  while (!listLevelSpecialIndexes.empty()) {
    const int pick = GetEngine().GetRandom().Range(0, static_cast<int>(listLevelSpecialIndexes.size()));
    levelSpecialIndex = listLevelSpecialIndexes[pick];
    if (!Contains(played, levelSpecialIndex)) break;
    listLevelSpecialIndexes.erase(listLevelSpecialIndexes.begin() + pick);
    if (listLevelSpecialIndexes.empty()) return -1;
  }
  const int levelIndex = data ? data->Data.LevelIndex : 0;
  // With 5 entries the random pick is used from level 15 on.
  if (levelIndex >= 3 * catalogueSize) return levelSpecialIndex;
  // Undoes the step to the next level: after winning 6 the saved number is 7, and 7 - 1 = 6 gives
  // 6 / 3 - 1 = entry 1. When the number before is not a multiple of 3 the result is -1, which
  // passes the test below and is returned as no offer.
  const int candidate = FindDivisibleNumber(levelIndex - 1);
  if (candidate >= catalogueSize || Contains(played, candidate)) return -1;
  levelSpecialIndex = candidate;
  return candidate;
}

}  // namespace game
