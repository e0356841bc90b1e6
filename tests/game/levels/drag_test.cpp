// The drag family and the combine drags, held, moved and dropped through injected pointer events.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/levels/framework/combine_drag.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/drag_item.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/returning_drags.h"
#include "game/levels/main/level_06_grape.h"
#include "tests/game/support/level_play.h"
#include "tests/game/support/game_test.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using testing_support::LevelPlay;

// Compares x and y only. Tests that care about depth check z themselves.
void ExpectAt(const eng::GameObject* o, Vec2 at, const char* why = "") {
  Vec3 p = o->GetTransform().Position();
  EXPECT_NEAR(p.x, at.x, 1e-3) << o->Name() << " " << why;
  EXPECT_NEAR(p.y, at.y, 1e-3) << o->Name() << " " << why;
}

// A touchable object whose drawing has sorting order ORDER.
eng::GameObject* Piece(LevelPlay& s, const std::string& name, Vec3 at, int order = 3) {
  eng::GameObject* o = s.Box(name, at);
  o->AddComponent<eng::SpriteRenderer>()->sortingOrder = order;
  return o;
}

int Order(const eng::GameObject* o) { return o->GetComponent<eng::SpriteRenderer>()->sortingOrder; }

using DragTest = testing_support::GameTest;

TEST_F(DragTest, FollowsAtItsOffsetStaysWhereDroppedAndKeepsIsActive) {
  LevelPlay s;
  eng::GameObject* star = Piece(s, "Star", {1, 1, 2});
  auto* drag = star->AddComponent<game::Drag>();
  // The press lands 0.3 right of and 0.2 above the star's centre. That offset is kept, so a finger
  // at (-2, 3) puts the star at (-2.3, 2.8).
  s.Hold({1.3f, 1.2f}, {-2, 3}, 6);
  EXPECT_TRUE(drag->IsDrag());
  EXPECT_TRUE(drag->IsActive());
  ExpectAt(star, {-2.3f, 2.8f}, "keeps the offset it was picked up with");
  EXPECT_FLOAT_EQ(star->GetTransform().Position().z, 2) << "depth kept";
  EXPECT_EQ(s.sfx.Count("tap"), 1);
  s.Up({-2, 3});
  // The scale returns to 1 gradually after the release, so it is checked only once that has had
  // time to finish.
  s.RunFor(0.3);
  EXPECT_FALSE(drag->IsDrag());
  ExpectAt(star, {-2.3f, 2.8f}, "stays where dropped");
  EXPECT_NEAR(star->GetTransform().LocalScale().x, 1, 1e-4) << "scaled back down";

  drag->SetEnabled(false);
  s.Hold({-2.3f, 2.8f}, {0, 0}, 6);
  ExpectAt(star, {-2.3f, 2.8f}, "switched off, it does not move");
  EXPECT_TRUE(drag->IsActive());
}

// Their release handlers ask whether they are on, so the flag outlives the drag.
template <class DragKind>
bool IsDragAfterReleaseWhenSwitchedOffWhileHeld() {
  LevelPlay s;
  auto* drag = Piece(s, "Piece", {0, 0, 0})->AddComponent<DragKind>();
  s.Hold({0, 0}, {1, 1}, 6);
  drag->SetEnabled(false);
  s.Up({1, 1});
  return drag->IsDrag();
}

TEST_F(DragTest, SwitchedOffWhileHeldKeepsIsDragAfterTheRelease) {
  EXPECT_TRUE(IsDragAfterReleaseWhenSwitchedOffWhileHeld<game::Drag>());
  EXPECT_TRUE(IsDragAfterReleaseWhenSwitchedOffWhileHeld<game::Face>());
  EXPECT_TRUE(IsDragAfterReleaseWhenSwitchedOffWhileHeld<game::Grape>());
}

TEST_F(DragTest, PopUpDragsWithoutTheEnlargement) {
  LevelPlay s;
  eng::GameObject* card = Piece(s, "Card", {0, 0, 0});
  auto* drag = card->AddComponent<game::DragPopUp>();
  s.Hold({0, 0}, {1, 0}, 6);
  EXPECT_TRUE(drag->IsDrag());
  EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, 1);
  ExpectAt(card, {1, 0});
  // The finger is still down here, so the next move does reach the object and only the cleared
  // flag keeps it in place.
  drag->SetIsDrag(false);
  s.Move({2, 0});
  ExpectAt(card, {1, 0}, "a popup drag moves only while IsDrag");
}

using Drag2Test = testing_support::GameTest;

TEST_F(Drag2Test, FliesHomeOnReleaseEvenWhenSwitchedOffWhileHeld) {
  LevelPlay s;
  eng::GameObject* key = Piece(s, "Key", {2, -1, 0});
  auto* drag = key->AddComponent<game::Drag2>();
  s.Hold({2, -1}, {0, 2}, 6);
  EXPECT_TRUE(drag->IsDrag());
  ExpectAt(key, {0, 2});
  // Switching off in mid-drag must not strand the object: the release still sends it home and
  // switches it back on.
  drag->SetEnabled(false);
  s.Up({0, 2});
  EXPECT_TRUE(drag->Enabled()) << "the release switches it back on";
  EXPECT_FALSE(drag->IsDrag());
  s.RunFor(0.25);
  ExpectAt(key, {2, -1}, "home after 0.2 s");
}

using Drag3Test = testing_support::GameTest;

TEST_F(Drag3Test, SitsAboveTheFingerAtDepthZeroAndFliesHome) {
  LevelPlay s;
  eng::GameObject* brush = Piece(s, "Brush", {-1, -1, 3});
  auto* drag = brush->AddComponent<game::Drag3>();
  s.Hold({-1, -1}, {1, 0}, 6);
  EXPECT_TRUE(drag->IsDrag());
  // The object rides 1.5 units above the finger, so (1, 0) gives (1, 1.5). Its own depth of 3 is
  // replaced by 0 while it is held.
  ExpectAt(brush, {1, 1.5f});
  EXPECT_FLOAT_EQ(brush->GetTransform().Position().z, 0);
  s.Up({1, 0});
  s.RunFor(0.25);
  ExpectAt(brush, {-1, -1});
}

using DragItemTest = testing_support::GameTest;

TEST_F(DragItemTest, ReturnsUnlessDisableResetAndEveryPressReEnablesTheDrag) {
  LevelPlay s;
  eng::GameObject* item = Piece(s, "Item", {0, -2, 0});
  auto* drag = item->AddComponent<game::DragItem>();
  s.Hold({0, -2}, {2, 0}, 6);
  ExpectAt(item, {2, 1}, "one unit above the finger");
  // Clearing the flag stops the following but not the return: the release below still takes the
  // item home. The flag lasts only until the next press, which sets it again.
  drag->SetEnableDrag(false);
  s.Move({3, 0});
  ExpectAt(item, {2, 1}, "EnableDrag cleared stops the drag");
  s.Up({3, 0});
  s.RunFor(0.15);
  ExpectAt(item, {0, -2}, "home");

  s.Hold({0, -2}, {-2, 0}, 6);
  EXPECT_TRUE(drag->EnableDrag()) << "set again by the press";
  ExpectAt(item, {-2, 1});
  // This has to be set before the release, because the release is what decides between flying home
  // and staying.
  drag->SetDisableReset(true);
  s.Up({-2, 0});
  s.RunFor(0.2);
  ExpectAt(item, {-2, 1}, "kept where dropped");
}

using DragsTest = testing_support::GameTest;

// The order of 4 is not one of the class's own numbers, so getting it back shows that the drag
// remembered what the renderer had before the press. The cup is held one unit above the finger.
TEST_F(DragsTest, HeldInFrontAtFiftyThenBackToItsOwnOrder) {
  LevelPlay s;
  eng::GameObject* cup = Piece(s, "Cup", {0, 0, 0}, 4);
  auto* drag = cup->AddComponent<game::Drags>();
  s.Hold({0, 0}, {1, 1}, 6);
  EXPECT_EQ(Order(cup), 50);
  EXPECT_TRUE(drag->IsActive());
  ExpectAt(cup, {1, 2});
  s.Up({1, 1});
  EXPECT_EQ(Order(cup), 4);
  ExpectAt(cup, {1, 2}, "stays where dropped");
}

using SmileTest = testing_support::GameTest;

TEST_F(SmileTest, MarkedCompletedWhileHeldStaysPutSwitchedOffInFront) {
  LevelPlay s;
  eng::GameObject* face = Piece(s, "Smile", {-2, -2, 0}, 2);
  auto* smile = face->AddComponent<game::Smile>();
  s.Hold({-2, -2}, {1, 1}, 6);
  EXPECT_EQ(Order(face), 10);
  ExpectAt(face, {1, 2.5f});
  // Setting the flag during the hold stands for the level accepting the piece. The release then
  // leaves it in place, switched off so it can't be picked up again, and it keeps the raised order
  // of 10 instead of returning to 2.
  smile->SetIscompleted(true);
  s.Up({1, 1});
  s.RunFor(0.5);
  ExpectAt(face, {1, 2.5f}, "not sent home");
  EXPECT_FALSE(smile->Enabled());
  EXPECT_EQ(Order(face), 10);
}

TEST_F(SmileTest, OtherwiseFliesHomeAndCannotBeCaughtOnTheWay) {
  LevelPlay s;
  eng::GameObject* face = Piece(s, "Smile", {0, 0, 0}, 2);
  auto* smile = face->AddComponent<game::Smile>();
  s.Hold({0, 0}, {0, 3}, 6);
  s.Up({0, 3});
  EXPECT_FALSE(smile->Enabled()) << "off while flying home";
  // The position is read right after the release, so the press hits the piece where it really is.
  // It is refused because the piece is switched off in flight, not because the finger missed.
  const Vec3 inFlight = face->GetTransform().Position();
  s.Down(inFlight.xy());
  EXPECT_FALSE(smile->IsDrag()) << "a press in flight is not taken";
  s.Up(inFlight.xy());
  s.RunFor(0.3);
  ExpectAt(face, {0, 0});
  EXPECT_TRUE(smile->Enabled());
  EXPECT_EQ(Order(face), 2);
}

using FaceTest = testing_support::GameTest;

// A press is still recorded on a face that is switched off and completed, so a level can react to
// the tap, but no drag, sound or enlargement follows.
TEST_F(FaceTest, SwitchedOffAndCompletedItReportsIsTappedWithoutSoundOrScale) {
  LevelPlay s;
  eng::GameObject* o = Piece(s, "Face", {0, 0, 0});
  auto* face = o->AddComponent<game::Face>();
  face->SetIscompleted(true);
  face->SetEnabled(false);
  s.Down({0, 0});
  s.engine.Step(2);
  EXPECT_TRUE(face->IsTapped());
  EXPECT_TRUE(face->IsActived());
  EXPECT_FALSE(face->IsDrag());
  EXPECT_EQ(s.sfx.Count("tap"), 0);
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1);
}

// Two pieces of a cart and the group object the level joins them under.
struct CartScene {
  // The group is a bare point at the origin and the pieces lie one unit to each side. Both pieces
  // name it as their target but are not its children until Join.
  explicit CartScene(LevelPlay& s) {
    group = s.Point("Group", {0, 0});
    left = Piece(s, "Left", {-1, 0, 0});
    right = Piece(s, "Right", {1, 0, 0});
    leftCart = left->AddComponent<game::Cart>();
    rightCart = right->AddComponent<game::Cart>();
    leftCart->Target_Combine = group;
    rightCart->Target_Combine = group;
  }
  // Joining takes both steps: the new parent makes the pieces move with the group, and the flag
  // makes a press on either piece act on the group. Reparenting keeps the pieces where they are in
  // the world.
  void Join() {
    left->SetParent(group);
    right->SetParent(group);
    leftCart->SetIsCombine(true);
    rightCart->SetIsCombine(true);
  }
  eng::GameObject *group, *left, *right;
  game::Cart *leftCart, *rightCart;
};

using CombineDragTest = testing_support::GameTest;

TEST_F(CombineDragTest, ACombinedCartDragsItsWholeGroupAndNothingMovesWhenDisabled) {
  LevelPlay s;
  CartScene cart(s);
  cart.Join();
  // The finger goes up by 2 from the right-hand piece, so the group goes from (0, 0) to (0, 2) and
  // keeps its distance to the finger.
  s.Hold({1, 0}, {1, 2}, 6);
  ExpectAt(cart.group, {0, 2});
  EXPECT_NEAR(cart.group->GetTransform().LocalScale().x, 1.1f, 1e-4) << "the group is what is pressed";
  EXPECT_FALSE(cart.rightCart->IsDrag()) << "a combined press is not a piece drag";
  s.Up({1, 2});
  // The pieces are children of the group, so while it is enlarged to 1.1 they stand 1.1 units from
  // its centre. Their positions can be checked only after it has shrunk back.
  s.RunFor(0.15);
  ExpectAt(cart.left, {-1, 2}, "moves with the group");
  ExpectAt(cart.right, {1, 2}, "the piece held is not moved on its own");

  // Only the left piece is disabled, so the press below has to land on that one, now at (-1, 2).
  cart.leftCart->SetDisable(true);
  s.Hold({-1, 2}, {-3, -3}, 6);
  ExpectAt(cart.group, {0, 2});
  ExpectAt(cart.left, {-1, 2});
  EXPECT_FLOAT_EQ(cart.group->GetTransform().LocalScale().x, 1) << "no press feedback either";
}

TEST_F(CombineDragTest, BeforeTheJoinCartCarriesItsGroupAlongAndCloudDoesNot) {
  LevelPlay s;
  CartScene cart(s);
  // The piece and the group are not joined yet, but the cart moves its group by the same step as
  // itself: up by 1 in both cases. The cloud below leaves its group at (3, 3).
  s.Hold({-1, 0}, {-1, 1}, 6);
  EXPECT_TRUE(cart.leftCart->IsDrag());
  EXPECT_TRUE(cart.leftCart->IsActived());
  ExpectAt(cart.left, {-1, 1});
  ExpectAt(cart.group, {0, 1});
  s.Up({-1, 1});

  eng::GameObject* cloudGroup = s.Point("CloudGroup", {3, 3});
  eng::GameObject* puff = Piece(s, "Puff", {3, -3, 0});
  auto* cloud = puff->AddComponent<game::Cloud>();
  cloud->Target_Combine = cloudGroup;
  s.Hold({3, -3}, {2, -3}, 6);
  ExpectAt(puff, {2, -3});
  ExpectAt(cloudGroup, {3, 3});
}

// The level joins the pieces while the finger still drags one: the join lets it go, so the rest of
// that drag moves neither the group nor the piece; the next press drags the group.
TEST_F(CombineDragTest, APieceJoinedMidDragIsLetGoAndTheGroupStaysWhereTheJoinPutIt) {
  LevelPlay s;
  CartScene cart(s);
  s.Hold({-1, 0}, {-1, 1}, 4);
  // The drag has already moved the piece to (-1, 1) and the group to (0, 1). Had the drag gone on
  // after the join, the move to (-3, 3) would have taken the group along.
  cart.Join();
  s.MoveTo({-1, 1}, {-3, 3}, 4);
  ExpectAt(cart.group, {0, 1}, "no jump to the finger, no following it");
  ExpectAt(cart.left, {-1, 1});
  s.Up({-3, 3});
  s.Hold({-1, 1}, {-1, 2}, 4);
  ExpectAt(cart.group, {0, 2}, "a new press drags the group");
  s.Up({-1, 2});
}

TEST_F(CombineDragTest, TheEnabledFlagNeverBlocksAndHopNhacPressesItsDisabledGroup) {
  LevelPlay s;
  eng::GameObject* group = s.Point("Box", {0, 0});
  eng::GameObject* note = Piece(s, "Note", {0, 0, 0});
  note->SetParent(group);
  auto* hop = note->AddComponent<game::HopNhac>();
  hop->Target_Combine = group;
  // All three flags are set against the piece at once. The press overrides the first by switching
  // it on, while Disable holds back the movement but, unlike with the cart, not the enlargement.
  hop->SetEnabled(false);
  hop->SetIsCombine(true);
  hop->SetDisable(true);
  s.Down({0, 0});
  s.RunFor(0.15);
  EXPECT_TRUE(hop->Enabled()) << "a press switches it on";
  EXPECT_NEAR(group->GetTransform().LocalScale().x, 1.1f, 1e-4) << "the disabled group is still pressed";
  s.Move({2, 2});
  ExpectAt(group, {0, 0}, "but it does not move");
  s.Up({2, 2});
  s.RunFor(0.15);
  EXPECT_NEAR(group->GetTransform().LocalScale().x, 1, 1e-4);
}

}  // namespace
