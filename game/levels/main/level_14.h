#pragma once
// Level 14: alphabet magnets on the fridge. The D sits at the start of the memo board; put the A,
// an I, the L and the Y in their places after it (the D must have been touched too) to spell
// DAILY, then tap the word. There are two I's: either one fits, but only one at a time. Its hint
// shows one letter at a time and is offered again for the next.
#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/tap.h"
#include "game/levels/main/level_14_letter.h"

namespace game {

class GameManager : public eng::Component {
  ENG_COMPONENT(GameManager)
 public:
  static constexpr float kPlaceDistance = 1.0f;
  static constexpr float kSettleTime = 0.01f;

  eng::Ref<eng::GameObject> Letter_D;
  eng::Ref<eng::GameObject> Letter_A, Letter_I, Letter_I_1, Letter_L, Letter_Y;
  eng::Ref<eng::GameObject> Pos_1, Pos_2, Pos_3, Pos_4;  // places of A, of an I, of L and of Y
  eng::Ref<eng::GameObject> Daily;
  eng::Ref<eng::ParticleSystem> e_get;
  eng::AssetRef<eng::Sprite> target_spr;
  eng::Ref<eng::GameObject> hintDrop;  // where the hint drops the next letter's finger

  bool isSetPos_A = false, isSetPos_I = false, isSetPos_I_1 = false, isSetPos_L = false, isSetPos_Y = false;
  bool m_isWin = false;
  bool isCompleted = false;
  eng::Ref<LetterD> m_D;
  eng::Ref<Letter> m_A, m_I, m_I_1, m_L, m_Y;
  eng::Ref<Tap> Daily_tap;
  eng::Ref<eng::GameObject> looseLetters;  // where the letters lie before they are placed

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Whether LETTER, touched and the D touched, lies within reach of PLACE.
  bool OnItsPlace(const eng::Ref<eng::GameObject>& letter, const eng::Ref<Letter>& component,
                  const eng::Ref<eng::GameObject>& place) const;
  // LETTER goes exactly on PLACE; the first frame it does, it settles and joins the D.
  void Settle(eng::GameObject& letter, const eng::GameObject& place, bool wasSet);
  // An I taken off its place goes back among the loose letters.
  void Loosen(eng::GameObject& letter) const;
  int LettersSet() const;
  void CompleteTheWord();
  // The hint shows the next letter to its place (the D first while it has not been touched), and
  // the hint control comes back for it once a letter has gone in.
  void HintTheNextLetter(bool letterWentIn);
};

}  // namespace game
