#pragma once
// Level 49, a laboratory with a zombie strapped to a chair. Two finds:
// - The green tube: carry two of the blue, red and yellow tubes to the empty tube on the bench,
//   one after the other (each pours for 2 s and goes back to its rack), then shake the phone:
//   what was poured mixes. Blue and yellow make green, the find; blue and red make purple, red
//   and yellow orange, and the tube keeps that colour for the rest of the attempt: the hint then
//   points at the restart control.
// - The zombie's breath: open the lower cupboard, carry its key to the padlock of the chained
//   cupboard (the chain fades), open that cupboard, carry its syringe to the zombie: he is
//   injected and starts to breathe. The breath is tapped.
// The hint always shows the next move of the chain it follows: the right pour for the current
// step, the shake, the tap on the green tube, then the cupboards up to the syringe.
#include <string>

#include "engine/core/math.h"
#include "game/levels/framework/drag_item.h"
#include "game/levels/framework/hint_type.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameController_Lv49 : public LevelScript {
  ENG_COMPONENT(GameController_Lv49)
 public:
  static constexpr float kPourReach = 1.3f;      // a tube over the empty one pours
  static constexpr float kKeyReach = 0.5f;       // the key at the padlock opens it
  static constexpr float kSyringeReach = 2.0f;   // the syringe at the zombie injects him
  static constexpr float kPourTilt = -65.0f;
  static constexpr float kPourHalf = 1.0f;       // tilting, then righting again
  static constexpr float kShake = 2.0f;          // g
  static constexpr float kChainFade = 2.0f;
  static constexpr float kPadlockFade = 3.0f;
  static constexpr float kInjectFade = 1.0f;
  static inline const std::string kBlue = "Mau Xanh";
  static inline const std::string kRed = "Mau Do";
  static inline const std::string kYellow = "Mau Vang";

  // The story of the zombie.
  eng::Ref<SkeletonAnimController> ZombieAnim;
  eng::Ref<eng::GameObject> PointOfZombie, HoiTho, MuiTiemDangTiem;
  eng::Ref<eng::GameObject> TuTren, TuTrenDong, TuTrenMo, TuDuoi, TuDuoiDong, TuDuoiMo, ChiaKhoa;
  eng::Ref<eng::GameObject> TuKhoa, TuKhoaDong, TuKhoaMo, MuiTiem, XichKhoa, OKhoaDong, OKhoaMo;
  eng::Color HideAlpha{1, 1, 1, 0};
  eng::AssetRef<eng::Sprite> target_img_1, target_img_2;
  eng::Ref<eng::ParticleSystem> e_get_1, e_get_2;

  // The colour mixing.
  eng::Ref<eng::GameObject> OngMauXanh, OngMauDo, OngMauVang, DdMauXanh, DdMauDo, DdMauVang;
  eng::Color MauXanh{0.2f, 0.45f, 1, 1}, MauDo{0.9f, 0.2f, 0.2f, 1}, MauVang{1, 0.85f, 0.2f, 1};
  eng::Ref<eng::GameObject> OngRong, Mau_1, Mau_2, MauKetHop;
  eng::Color MauXanhLa{0.3f, 0.85f, 0.3f, 1}, MauCam{1, 0.55f, 0.15f, 1}, MauTim{0.6f, 0.3f, 0.8f, 1};
  eng::Ref<eng::GameObject> Point;
  // Where the hint points once a wrong mix leaves only a restart.
  eng::Ref<eng::GameObject> PointRestart;
  // Where the hint's finger brings the key, which hangs a unit above it, to the padlock.
  eng::Ref<eng::GameObject> PointOfPadlock;
  std::string Mau1, Mau2;
  eng::Vec3 Original1{}, Original2{}, Original3{};
  int step = 1;

  eng::Ref<SingleLevelController> level;
  eng::Ref<Tap> TuTren_tap, TuDuoi_tap, TuKhoa_tap, OngRong_tap, HoiTho_tap;
  eng::Ref<Drags> ChiaKhoa_dr, MuiTiem_dr;

  bool moTuTren = false, moTuDuoi = false, moTuKhoa = false, OKhoaDuocMo = false;
  bool chiaKhoaIsShowed = false, muiTiemIsShowed = false, dangDoDungDich = false;
  bool appearOngMauXanh = false, appearHoiTho = false;
  bool ongMauXanhIsFound = false, hoiThoIsFound = false, isWin = false;
  bool hint1 = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateHint();
  void MatchColor();
  void DoDungDich(const eng::Ref<eng::GameObject>& tube, eng::Vec3 startPosition);
  void DongMoTuTren();
  void DongMoTuDuoi();
  void MoTuKhoa();
  void MoOKhoa();

  // The pair poured mixes to green.
  bool RightPair() const;
  // Two colours are poured, or the first is red: only a restart leads on.
  bool WrongMix() const;

 private:
  struct Tube {
    eng::Ref<eng::GameObject> tube, liquid;
    const std::string* name;
    eng::Color colour;
    eng::Vec3 start;
    float firstFade;  // the liquid leaving the tube on the first pour
  };
  // Red, blue and yellow, the order in which they are tried.
  Tube TubeAt(int i) const;
  bool Holds(const Tube& t) const;
  void Pour(const Tube& t, const eng::Ref<eng::GameObject>& into, float fade);
  void Mix();
  void Inject();
  // The hint the level is at, and its anchors moved; the number tells one from another.
  int HintStep() const;
  void OfferHintFor(int hintStep);
  int offeredHint_ = 0;
};

}  // namespace game
