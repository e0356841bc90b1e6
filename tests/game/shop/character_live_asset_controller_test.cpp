// CharacterLiveAssetController: accessories chosen alone, skins that bring their own accessory or
// keep the last chosen one, and the skin picture shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/shop/character_live_asset_controller.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

eng::AssetRef<eng::Sprite> Picture(const std::string& name) {
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = name;
  return {name, sprite};
}

// A mannequin with four accessory slots (the third empty) and three skins: skin 0 holds
// accessory 3, skin 1 has none; skin 2 is left out of attachedWeapons and so has none either.
class MannequinTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    eng::GameObject* body = engine->CreateObject("Mannequin");
    live = body->AddComponent<game::CharacterLiveAssetController>();
    skin = body->AddComponent<eng::SpriteRenderer>();
    for (int i = 0; i < 4; ++i) {
      eng::GameObject* w = i == 2 ? nullptr : engine->CreateObject("Weapon" + std::to_string(i), body);
      weapons.push_back(w);
      live->weapons.emplace_back(w);
    }
    live->skinMeshes = {Picture("plain"), Picture("knight"), Picture("pirate")};
    live->skinRenderer.Reset(skin);
    live->attachedWeapons = {3, -1};
    live->Awake();
  }
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (eng::GameObject* w : weapons) out.push_back(w && w->ActiveSelf());
    return out;
  }

  testing_support::TestEngine engine;
  game::CharacterLiveAssetController* live = nullptr;
  eng::SpriteRenderer* skin = nullptr;
  std::vector<eng::GameObject*> weapons;
};

TEST_F(MannequinTest, SkinsWithoutTheirOwnAccessoryAreFilledInAsNone) {
  EXPECT_EQ(live->attachedWeapons, (std::vector<int>{3, -1, -1}));
}

TEST_F(MannequinTest, ChangeWeaponShowsOnlyThatOneAndRemembersIt) {
  live->ChangeWeapon(1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(live->lastActiveWeaponID, 1);
  live->ChangeWeapon(2);  // the empty slot: every present one goes
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(MannequinTest, ChangeSkinBringsItsOwnAccessoryOrTheLastChosen) {
  struct Case {
    int weapon;  // chosen before the skin
    int skinId;
    std::vector<bool> shown;
    std::string picture;
  };
  const Case cases[] = {
      {1, 2, {false, true, false, false}, "pirate"},   // no accessory of its own: the last chosen again
      {1, 0, {false, false, false, true}, "plain"},    // its own accessory wins
      {1, 1, {false, true, false, false}, "knight"},
      {2, 1, {false, false, false, false}, "knight"},  // the last chosen is an empty slot
      {7, 2, {false, false, false, false}, "pirate"},  // or no slot at all
  };
  for (const Case& c : cases) {
    live->ChangeWeapon(c.weapon);
    live->ChangeSkin(c.skinId);
    EXPECT_EQ(Shown(), c.shown) << "weapon " << c.weapon << ", skin " << c.skinId;
    EXPECT_EQ(skin->sprite.name, c.picture) << "skin " << c.skinId;
  }
}

TEST_F(MannequinTest, SkinBeyondThePicturesKeepsThePictureAndShowsTheLastAccessory) {
  live->ChangeSkin(1);
  live->ChangeWeapon(0);
  live->ChangeSkin(5);
  EXPECT_EQ(skin->sprite.name, "knight");
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
}

using MannequinBareTest = testing_support::GameTest;

TEST_F(MannequinBareTest, WithoutAccessoriesOnlyThePictureChanges) {
  testing_support::TestEngine engine;
  eng::GameObject* body = engine->CreateObject("Mannequin");
  auto* live = body->AddComponent<game::CharacterLiveAssetController>();
  auto* skin = body->AddComponent<eng::SpriteRenderer>();
  live->skinMeshes = {Picture("plain"), Picture("knight")};
  live->ChangeSkin(1);
  EXPECT_EQ(skin->sprite.name, "");
  live->skinRenderer.Reset(skin);
  live->ChangeSkin(1);
  EXPECT_EQ(skin->sprite.name, "knight");
}

}  // namespace
