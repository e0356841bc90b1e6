/*
 * Uncovers three objects by taps and lets the alarm clock lead to the win. Update polls the taps
 * one after another: a sheet's tap hides the sheet and shows what it covers, the television's
 * flips its picture, and the clock's starts the thief's animations, which bring in BaoTien to be
 * tapped. Of the sheets, only the third is needed to pass.
 */
#include "game/levels/main/level_32.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv32);

void GameController_Lv32::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("target_img", target_spr)("Window_1", Window_1)("Window_2", Window_2)("Window_3", Window_3)("BucTranh", BucTranh)(
      "TV", TV)("TV_On", TV_On)("Alarm", Alarm)("BaoTien", BaoTien)("ThiefAnim", ThiefAnim);
}

void GameController_Lv32::Awake() {
  Window_1_tap.Reset(level_script::ComponentOf<Tap>(Window_1));
  Window_2_tap.Reset(level_script::ComponentOf<Tap>(Window_2));
  Window_3_tap.Reset(level_script::ComponentOf<Tap>(Window_3));
  BaoTien_tap.Reset(level_script::ComponentOf<Tap>(BaoTien));
  Alarm_tap.Reset(level_script::ComponentOf<Tap>(Alarm));
  TV_tap.Reset(level_script::ComponentOf<Tap>(TV));
}

void GameController_Lv32::Update() {
  // One missing reference stops the whole level, the win included, because the code below uses
  // them untested.
  if (!level_script::Found({{"Window_1", Window_1}, {"Window_2", Window_2}, {"Window_3", Window_3}, {"BucTranh", BucTranh},
                            {"TV", TV}, {"TV_On", TV_On}, {"Alarm", Alarm}, {"BaoTien", BaoTien}, {Window_1_tap},
                            {Window_2_tap}, {Window_3_tap}, {Alarm_tap}, {TV_tap}, {BaoTien_tap}}))
    return;
  // The sheet's tap stays latched, but the sheet is gone, so it uncovers once.
  if (Window_1_tap->IsTap() && Window_1->ActiveSelf()) {
    BucTranh->SetActive(true);
    Window_1->SetActive(false);
  }
  if (Window_2_tap->IsTap()) {
    TV->SetActive(true);
    Window_2_tap->SetIsTap(false);
    Window_2->SetActive(false);
  }
  if (Window_3_tap->IsTap()) {
    Alarm->SetActive(true);
    Window_3_tap->SetIsTap(false);
    Window_3->SetActive(false);
  }
  if (TV_tap->IsTap()) {
    TV_tap->SetIsTap(false);
    // Tv_On is the state and TV_On the picture object. The state starts false, so the first tap
    // shows the picture and the second hides it.
    Tv_On = !Tv_On;
    TV_On->SetActive(Tv_On);
  }
  if (Alarm_tap->IsTap()) {
    Alarm_tap->SetIsTap(false);
    RingTheAlarm();
  }
  if (BaoTien_tap->IsTap()) PassOnce(BaoTien.Get());
}

// The clock rings once: the thief jumps, then flees, and the bag he dropped is there to take.
void GameController_Lv32::RingTheAlarm() {
  // Shut off first, so further taps on the clock cannot start the animations again.
  level_script::SetColliders(Alarm.Get(), false);
  level_script::PlayThenShow(ThiefAnim, "After1", "After2", false, BaoTien);
}

}  // namespace game
