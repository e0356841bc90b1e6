#pragma once
// The empty nodes of a level template whose world positions the hint animations read. A level
// sets only the ones its hint type uses; level scripts with several steps move them during play.
#include <array>
#include <utility>

#include "engine/core/game_object.h"

namespace game {

struct HintAnchors {
  eng::Ref<eng::GameObject> DiemDau, DiemDich;
  eng::Ref<eng::GameObject> Diem_1_3, Diem_2_3, DiemDich_3;
  eng::Ref<eng::GameObject> Diem_1_4, Diem_2_4, Diem_3_4, DiemDich_4;
  eng::Ref<eng::GameObject> Diem_1_5, Diem_2_5, Diem_3_5, Diem_4_5, DiemDich_5;
  eng::Ref<eng::GameObject> Diem_1_6, Diem_2_6, Diem_3_6, Diem_4_6, Diem_5_6, DiemDich_6;
  eng::Ref<eng::GameObject> DiemDau_Move, DiemDich_Move;
  eng::Ref<eng::GameObject> DiemTap, DiemTap_1, DiemTap_2;
  eng::Ref<eng::GameObject> DiemNhan_1, DiemNhan_2;
  eng::Ref<eng::GameObject> DiemTapDau, DiemDragDich;
  eng::Ref<eng::GameObject> DiemDiChuyen_1, DiemDiChuyen_2, DiemDiChuyenDich;
  eng::Ref<eng::GameObject> DiemDeZoom_1, DiemDeZoom_2;
};

// One anchor, as the hint table names it.
using HintAnchor = eng::Ref<eng::GameObject> HintAnchors::*;

// Every anchor with the name its template field has.
inline constexpr std::array<std::pair<const char*, HintAnchor>, 34> kHintAnchorFields{{
    {"DiemDau", &HintAnchors::DiemDau},
    {"DiemDich", &HintAnchors::DiemDich},
    {"Diem_1_3", &HintAnchors::Diem_1_3},
    {"Diem_2_3", &HintAnchors::Diem_2_3},
    {"DiemDich_3", &HintAnchors::DiemDich_3},
    {"Diem_1_4", &HintAnchors::Diem_1_4},
    {"Diem_2_4", &HintAnchors::Diem_2_4},
    {"Diem_3_4", &HintAnchors::Diem_3_4},
    {"DiemDich_4", &HintAnchors::DiemDich_4},
    {"Diem_1_5", &HintAnchors::Diem_1_5},
    {"Diem_2_5", &HintAnchors::Diem_2_5},
    {"Diem_3_5", &HintAnchors::Diem_3_5},
    {"Diem_4_5", &HintAnchors::Diem_4_5},
    {"DiemDich_5", &HintAnchors::DiemDich_5},
    {"Diem_1_6", &HintAnchors::Diem_1_6},
    {"Diem_2_6", &HintAnchors::Diem_2_6},
    {"Diem_3_6", &HintAnchors::Diem_3_6},
    {"Diem_4_6", &HintAnchors::Diem_4_6},
    {"Diem_5_6", &HintAnchors::Diem_5_6},
    {"DiemDich_6", &HintAnchors::DiemDich_6},
    {"DiemDau_Move", &HintAnchors::DiemDau_Move},
    {"DiemDich_Move", &HintAnchors::DiemDich_Move},
    {"DiemTap", &HintAnchors::DiemTap},
    {"DiemTap_1", &HintAnchors::DiemTap_1},
    {"DiemTap_2", &HintAnchors::DiemTap_2},
    {"DiemNhan_1", &HintAnchors::DiemNhan_1},
    {"DiemNhan_2", &HintAnchors::DiemNhan_2},
    {"DiemTapDau", &HintAnchors::DiemTapDau},
    {"DiemDragDich", &HintAnchors::DiemDragDich},
    {"DiemDiChuyen_1", &HintAnchors::DiemDiChuyen_1},
    {"DiemDiChuyen_2", &HintAnchors::DiemDiChuyen_2},
    {"DiemDiChuyenDich", &HintAnchors::DiemDiChuyenDich},
    {"DiemDeZoom_1", &HintAnchors::DiemDeZoom_1},
    {"DiemDeZoom_2", &HintAnchors::DiemDeZoom_2},
}};

}  // namespace game
