#pragma once
// Runs one visit of the stage scene: opens on the home screen or goes straight into a level,
// starts the level, ends it on a win, records progress, shows the end screen and leaves for the
// next level, a restart, home or a selector. Every change of level reloads the stage scene; what
// crosses the reload is the static state of GlobalController.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/time/coroutine.h"
#include "game/core/instance_slot.h"

namespace game {

class StageController : public eng::Component {
  ENG_COMPONENT(StageController)
 public:
  static StageController* Instance() { return InstanceSlot<StageController>::Get(); }

  bool IsOver = false;
  float playTimeInSeconds = 0;  // real time since start at which the level started
  bool noHomeScreen = false;
  bool useSavedLevel = true;
  std::string sfxWin = "win";
  // The main levels built: counted from the templates when the visit starts, so that the level
  // after the last one built wraps back to level 1 however many exist.
  int LevelLimit = 0;
  int SpecialLevelLimit = 5;
  int mapIndex = 0;
  int earning = 100;
  int earningX = 500;
  bool showingInter = true;
  bool willShowSpecialPopupIfAny = false;
  int levelSpecialIndex = -1;
  std::vector<int> listLevelSpecialIndexes;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void End(bool win);
  void StartGame();
  void StartLevel();
  void Next();
  void NextLevel();
  void NextLevelAfterRate() { NextLevel(); }
  void Restart();
  void WatchAdsEarnX();
  void EarnRewardX();
  void WatchAdsSkipLevel();
  void SkipLevel();
  void GetBackHome();
  void GetBackToLevelSelector();
  void ShowLevelSpecialSelector();
  void ForceStartLevel(int level);
  void ForceStartLevelSpecial(int level);
  void ShowEndAds();
  void ReloadScene();
  int GetRandomSpecialLevelID();
  static int FindDivisibleNumber(int dividend);

  // Whole seconds of real time since the level started.
  long long PlayTime() const;
  // The end screen of this visit has been shown (the win or loss is final).
  bool EndScreenShown() const { return endScreenShown_; }

 private:
  eng::Co StartSequence();
  eng::Co LevelStartSequence();
  eng::Co EndSequence(bool win);
  eng::Co EndScreenSequence(bool win);
  void CheckWillShowSpecialLevelPopup();
  // After the win screen (and the rating popup, if it came): the special-level offer when one is
  // due, else the next level.
  void NextAfterRating();
  // The catalogue index of the special level to offer now, or -1 for none.
  int SpecialLevelToOffer();
  // The offer closed: an accepted one plays its special level, a skipped one goes on as without it.
  void AfterSpecialLevelOffer();
  void ReturnHomeFromALevelThatCannotStart();
  void LevelBreak(std::function<void()> callback, bool hideCover);
  // The level of template PATH comes next (after this level's win, a restart or a selector's
  // choice): its pictures start being made while the cover closes and are kept through the
  // reload, and for main level MAIN_LEVEL (0: none, or the same again) the bar's title too.
  // Nothing for an empty PATH.
  void PrepareNextLevel(const std::string& path, int mainLevel = 0);
  void RequestInterstitialWhileShowing();

  bool registered_ = false;
  bool endScreenShown_ = false;
  bool nextTaken_ = false;
};

}  // namespace game
