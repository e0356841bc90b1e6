/*
 * Builds the table of hint animations once and hands out rows by type. Small helpers turn anchors,
 * amounts and seconds into motions, and Pointing or Still wraps these with a picture and a
 * starting place. Rows hold pointers to members of HintAnchors and Hand, not objects, so one table
 * serves whichever level and hand the reader applies them to.
 */
#include "game/levels/framework/hint_animations.h"

#include <array>
#include <cstddef>

#include "game/levels/framework/hand.h"

namespace game {

namespace {

using A = HintAnchors;
using Kind = HintMotion::Kind;

constexpr float kTilt = 50;  // degrees: a tap seen from the side

constexpr HintPlace On(HintAnchor anchor) { return {anchor, false}; }
// With no anchor and iconPoint false, the place is the world origin.
constexpr HintPlace kOrigin{};
constexpr HintPlace kIconPoint{nullptr, true};

HintMotion Move(HintAnchor to, float seconds) { return {Kind::MoveTo, to, 0, seconds}; }
// Amount and seconds stay 0, so a jump adds nothing to the length of its cycle.
HintMotion Jump(HintAnchor to) { return {Kind::JumpTo, to}; }
HintMotion MoveXBy(float dx, float seconds) { return {Kind::MoveXBy, nullptr, dx, seconds}; }
// The target is measured from the anchor, not from the hand, so unlike MoveXBy it does not depend
// on where earlier motions ended.
HintMotion MoveXFrom(HintAnchor anchor, float dx, float seconds) { return {Kind::MoveXFrom, anchor, dx, seconds}; }
HintMotion Tilt(float degrees, float seconds) { return {Kind::TiltTo, nullptr, degrees, seconds}; }
HintMotion ScaleHeight(float height, float seconds) { return {Kind::ScaleHeightTo, nullptr, height, seconds}; }
HintMotion BecomeShakeIcon() { return {Kind::BecomeShakeIcon}; }

// A rub from side to side: a stroke of FIRST, then five strokes of twice its length, turning back
// each time.
std::vector<HintMotion> Rub(float first, float firstSeconds, float strokeSeconds) {
  // Rub(-1, 0.1f, 0.2f) moves x by -1, then +2, -2, +2, -2, +2, so the hand swings between 1 left
  // and 1 right of its start and ends on the right. It lasts 0.1 + 5 * 0.2 = 1.1 seconds.
  std::vector<HintMotion> strokes{MoveXBy(first, firstSeconds)};
  for (int i = 0; i < 5; ++i) strokes.push_back(MoveXBy((i % 2 == 0 ? -2 : 2) * first, strokeSeconds));
  return strokes;
}

HintObject Pointing(HintPlace from, std::vector<HintMotion> motions) { return {&Hand::hand, from, std::move(motions)}; }
HintObject Still(eng::TemplateRef Hand::*picture, HintPlace from) { return {picture, from, {}}; }

// A is taken by value, so the joined list is a new one and a row can be written as a single
// expression.
std::vector<HintMotion> Concat(std::vector<HintMotion> a, const std::vector<HintMotion>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::array<HintAnimation, 18> MakeTable() {
  // The second hand moves to 3 left of its anchor while the first moves to 3 right of its own.
  // Both take 0.5 + 1 + 0.5 = 2 seconds, the row's period, so they stay in step.
  HintObject zoomSecond = Pointing(On(&A::DiemDeZoom_2), {ScaleHeight(0.7f, 0.5f), MoveXFrom(&A::DiemDeZoom_2, -3, 1),
                                                          ScaleHeight(1, 0.5f)});
  // Pointing leaves mirrored false, so it is set here, before the object is copied into its row.
  zoomSecond.mirrored = true;
  // A non-zero period must cover the seconds of its motions, or the next cycle would start before
  // they end. MoveAndMove has 1.5 + 1.1 = 2.6, exactly its period. MoveAndShake has 2 + 1 = 3 of
  // its 5 seconds, which leaves 2 for the shaking icon. In the first row the empty braces mean no
  // second object, so that the last value reaches showsObject1.
  return {{
      {HintType::MoveWithTwoPoints, 2, Pointing(On(&A::DiemDau), {Move(&A::DiemDich, 2)}), {}, true},
      {HintType::MoveWithThreePoints, 4,
       Pointing(On(&A::Diem_1_3), {Move(&A::DiemDich_3, 2), Jump(&A::Diem_2_3), Move(&A::DiemDich_3, 2)})},
      {HintType::MoveWithFourPoints, 6,
       Pointing(On(&A::Diem_1_4), {Move(&A::DiemDich_4, 2), Jump(&A::Diem_2_4), Move(&A::DiemDich_4, 2),
                                   Jump(&A::Diem_3_4), Move(&A::DiemDich_4, 2)})},
      {HintType::MoveWithFourPoints_2, 3,
       Pointing(On(&A::Diem_1_4), {Move(&A::Diem_2_4, 2), Jump(&A::Diem_3_4), Move(&A::DiemDich_4, 1)})},
      {HintType::MoveWithFivePoints, 4.5f,
       Pointing(On(&A::Diem_1_5), {Move(&A::DiemDich_5, 1.5f), Jump(&A::Diem_2_5), Move(&A::DiemDich_5, 1.5f),
                                   Jump(&A::Diem_3_5), Move(&A::Diem_4_5, 1.5f)})},
      {HintType::MoveWithSixPoints, 6,
       Pointing(On(&A::Diem_1_6), {Move(&A::DiemDich_6, 1.5f), Jump(&A::Diem_2_6), Move(&A::DiemDich_6, 1.5f),
                                   Jump(&A::Diem_3_6), Move(&A::DiemDich_6, 1.5f), Jump(&A::Diem_4_6),
                                   Move(&A::Diem_5_6, 1.5f)})},
      {HintType::MoveWithSixPoints_2, 7.5f,
       Pointing(On(&A::Diem_1_6), {Move(&A::DiemDich_6, 1.5f), Jump(&A::Diem_2_6), Move(&A::DiemDich_6, 1.5f),
                                   Jump(&A::Diem_3_6), Move(&A::DiemDich_6, 1.5f), Jump(&A::Diem_4_6),
                                   Move(&A::DiemDich_6, 1.5f), Jump(&A::Diem_5_6), Move(&A::DiemDich_6, 1.5f)})},
      {HintType::MoveAndMove, 2.6f,
       Pointing(On(&A::DiemDau_Move), Concat({Move(&A::DiemDich_Move, 1.5f)}, Rub(-1, 0.1f, 0.2f)))},
      {HintType::Tap, 0, Still(&Hand::handPress, On(&A::DiemTap))},
      {HintType::TapAndMove, 4,
       Pointing(kOrigin, {Move(&A::DiemTap_1, 1), Tilt(kTilt, 0.5f), Tilt(0, 0.5f), Move(&A::DiemTap_2, 1),
                          Tilt(kTilt, 0.5f), Tilt(0, 0.5f)})},
      {HintType::PressTwoPoints, 0, Still(&Hand::handPress, On(&A::DiemNhan_1)),
       Still(&Hand::handPress, On(&A::DiemNhan_2))},
      {HintType::Icon_Rotation, 0, Still(&Hand::icon_phone_rotation, kIconPoint)},
      {HintType::Icon_Shake, 0, Still(&Hand::icon_phone_shake, kIconPoint)},
      {HintType::TapAndDrag, 3,
       Pointing(On(&A::DiemTapDau), {Tilt(kTilt, 0.5f), Tilt(0, 0.5f), Tilt(kTilt, 0.5f), Move(&A::DiemDragDich, 1),
                                     Tilt(0, 0.5f)})},
      {HintType::MoveAndShake, 5,
       Pointing(On(&A::DiemDiChuyen_1), {Move(&A::DiemDiChuyenDich, 2), Jump(&A::DiemDiChuyen_2),
                                         Move(&A::DiemDiChuyenDich, 1), BecomeShakeIcon()})},
      {HintType::Scratch, 2.2f, Pointing(kOrigin, Rub(-2, 0.2f, 0.4f))},
      {HintType::Icon_Rotation_horizontally, 0, Still(&Hand::icon_phone_rotation_horizontally, kIconPoint)},
      {HintType::ZoomIn, 2,
       Pointing(On(&A::DiemDeZoom_1), {ScaleHeight(0.7f, 0.5f), MoveXFrom(&A::DiemDeZoom_1, 3, 1), ScaleHeight(1, 0.5f)}),
       zoomSecond},
  }};
}

}  // namespace

const HintAnimation& HintAnimationOf(HintType type) {
  // Built on the first call and kept until the program ends, so returned references stay valid.
  // The index is not checked: a new type needs its row at the matching position and a larger array
  // size.
  static const std::array<HintAnimation, 18> table = MakeTable();
  // Rows are in the order of the type's values.
  return table[static_cast<std::size_t>(type)];
}

}  // namespace game
