// The shop on the real screens, opened from the home screen's shop control and used through
// injected taps: coin, video and level unlocks with their prices and dimmed controls, the tabs,
// the new-item badge, rewards that come late, the coin label, the spending report, the
// interstitial on opening, and the character on the home screen wearing what was bought.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/shop/asset_controller.h"
#include "game/shop/character_look.h"
#include "game/ui/shop.h"
#include "game/ui/shop_item.h"
#include "tests/game/ui/selector_session.h"

namespace {

using game::AssetController;
using game::ItemType;
using game::Shop;
using game::ShopItem;
using game::ShopItemData;
using game::UnlockConditions;

// Rewarded videos whose rewards wait until the test grants them; every other advertisement call
// is recorded.
class HeldVideos : public testing_support::FakeMediation {
 public:
  // The caller's log is used instead of an owned one, so a test can look up the other
  // advertisement calls in the same place as its analytics records.
  explicit HeldVideos(testing_support::CallLog& log) : testing_support::FakeMediation(log) {}
  std::vector<std::string> placements;
  std::vector<std::function<void()>> rewards;
  // The reward is stored, not run. Placements keep the full history while rewards shrink with each
  // grant, so after a grant the two lists no longer match index by index.
  void ShowRewarded(std::function<void()> reward, const std::string& placement) override {
    placements.push_back(placement);
    rewards.push_back(std::move(reward));
  }
  // Hands out rewards in the order the videos were asked for. The reward is moved out and erased
  // before it runs, so one that asks for another video can append to the list without disturbing
  // this call. With nothing pending the assertion fails and returns from this helper alone, not
  // from the test.
  void GrantNext() {
    ASSERT_FALSE(rewards.empty()) << "no video was asked for";
    auto reward = std::move(rewards.front());
    rewards.erase(rewards.begin());
    reward();
  }
};

class ShopTest : public selector_testing::SelectorSessionTest {
 protected:
  Shop& shop() { return *Shop::Instance(); }
  AssetController& assets() { return *AssetController::Instance(); }
  // Valid for the current opening of the shop. Reopening builds the cells again, so tests that
  // close and reopen look the cell up anew instead of keeping the old reference.
  ShopItem& Cell(ItemType type, int id) {
    ShopItem* cell = shop().CellOf(type, id);
    EXPECT_NE(cell, nullptr) << "no cell for item " << id;
    return *cell;
  }
  ShopItemData& Skin(int id) { return *assets().SkinItem(id); }
  // Gives skin ID the unlock rule a test needs, before the shop builds its cells.
  ShopItemData& MakeSkin(int id, UnlockConditions rule, int valueInCoin, int total, int levelLimit = 0) {
    // Edits the live catalogue entry, so a launch must come first. The total means units to
    // complete: videos for a video item, 1 for a plain coin item, the needed level for a level
    // item. Progress already made is left alone.
    ShopItemData& item = Skin(id);
    item.UnlockBy = rule;
    item.ValueInCoin = valueInCoin;
    item.UCTotal = total;
    item.LevelLimit = levelLimit;
    return item;
  }
  // Needs the home screen in view, since it taps the control there. The run gives the shop time to
  // open before it is checked.
  void OpenShop() {
    TapPath(ui().homeScreen->Object(), "Shop");
    session.Run(0.6);
    ASSERT_TRUE(shop().IsShown());
  }
  void CloseShop() {
    Tap(shop().btnClose->Object());
    session.Run(0.3);
    ASSERT_FALSE(shop().IsShown());
  }
  // A missing button counts as hidden, and so does one whose own flag is on but whose cell or tab
  // is inactive.
  static bool Shown(const eng::Ref<game::UIButton>& button) { return button && button->Object().ActiveInHierarchy(); }
  static bool Has(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }
  // Reads the badge's own flag, so the answer does not depend on whether the screen around it is
  // active.
  bool BadgeLit() { return ui().coinShopBadge->shopNoti->ActiveSelf(); }
  // A tab's control, and its list settling.
  void SelectTab(int tab) {
    Tap(shop().tabButtons[tab]->Object());
    session.Run(0.6);
  }
  // Goes through the pointer rather than calling the purchase directly, so a control that is not
  // interactable can swallow the tap as it would a player's.
  void TapBuy(ShopItem& cell) { Tap(cell.btnPurchase->Object()); }
  void TapWatch(ShopItem& cell) { Tap(cell.btnWatchAds->Object()); }

  testing_support::CallLog calls;
};

TEST_F(ShopTest, TheHomeScreensShopControlOpensTheShopOnTheSkinsTabWithAnInterstitial) {
  LaunchToHome();
  // Must be in place before the shop opens, because the interstitial is asked for during the
  // opening and the log would miss it otherwise.
  HeldVideos ads{calls};
  OpenShop();
  EXPECT_TRUE(calls.Has("mediation ShowInter")) << "the shop asks for an interstitial as it opens";
  EXPECT_FLOAT_EQ(shop().canvasGroup->Alpha(), 1);
  // Both lists are filled on opening, one cell for each catalogue entry, even though the
  // accessories tab is still hidden.
  EXPECT_EQ(shop().listSkinItems.size(), assets().ListSkinItemData.size());
  EXPECT_EQ(shop().listWeaponItems.size(), assets().ListWeaponItemData.size());
  EXPECT_TRUE(shop().tabContents[Shop::kSkinTab]->ActiveSelf());
  EXPECT_FALSE(shop().tabContents[Shop::kWeaponTab]->ActiveSelf());
  EXPECT_FLOAT_EQ(shop().tabCanvasGroups[Shop::kSkinTab]->Alpha(), 1);
  EXPECT_FLOAT_EQ(shop().tabCanvasGroups[Shop::kWeaponTab]->Alpha(), Shop::kOtherTab);

  // Tapped without SelectTab's wait: the content and the full opacity must have switched within
  // the two frames a tap takes.
  Tap(shop().tabButtons[Shop::kWeaponTab]->Object());
  EXPECT_TRUE(shop().tabContents[Shop::kWeaponTab]->ActiveSelf());
  EXPECT_FALSE(shop().tabContents[Shop::kSkinTab]->ActiveSelf());
  EXPECT_FLOAT_EQ(shop().tabCanvasGroups[Shop::kWeaponTab]->Alpha(), 1);

  CloseShop();
  EXPECT_EQ(game::GlobalController::CurrentStage, game::StageScreen::Home);
}

TEST_F(ShopTest, A150CoinItemAt100CoinsIsDimmedAndIgnoresTapsAndAt150ItIsBoughtInUseAndClaimed) {
  LaunchToHome();
  testing_support::FakeAnalytics analytics{calls};
  MakeSkin(1, UnlockConditions::Coin, 150, 1);
  data().Coin = 100;
  OpenShop();
  ShopItem& cell = Cell(ItemType::Skin, 1);
  ASSERT_TRUE(Shown(cell.btnPurchase));
  EXPECT_EQ(cell.txtCost->text, "150");
  EXPECT_FLOAT_EQ(cell.btnPurchaseCanvasGroup->Alpha(), ShopItem::kDimmed);
  EXPECT_FALSE(cell.btnPurchaseCanvasGroup->interactable);
  eng::log::Capture log;
  TapBuy(cell);
  EXPECT_EQ(data().Coin, 100);
  EXPECT_FALSE(Skin(1).IsUnlocked());
  EXPECT_FALSE(log.Contains("Not enough coin")) << "the dimmed control takes no tap at all";
  CloseShop();

  // Writing the coins directly tells no cell about them. The reopening that follows is what draws
  // the controls against the new amount.
  data().Coin = 150;
  OpenShop();
  ShopItem& affordable = Cell(ItemType::Skin, 1);
  EXPECT_FLOAT_EQ(affordable.btnPurchaseCanvasGroup->Alpha(), 1);
  TapBuy(affordable);
  EXPECT_EQ(data().Coin, 0);
  EXPECT_TRUE(Skin(1).IsUnlocked());
  EXPECT_EQ(data().SkinID, 1) << "in use";
  EXPECT_TRUE(Has(data().SkinIDs, 1)) << "claimed";
  EXPECT_TRUE(shop().eConfetti->IsPlaying());
  EXPECT_EQ(shop().manequine->skeleton->State()->Current(0)->AnimationName(), "Cheer") << "the character jumps for joy";
  EXPECT_EQ(shop().txtCoin->text, "0") << "the shop's coin label follows the purchase";
  EXPECT_TRUE(affordable.select->ActiveSelf());
  EXPECT_FALSE(Shown(affordable.btnPurchase));
  EXPECT_FALSE(Cell(ItemType::Skin, 0).select->ActiveSelf()) << "the skin in use before is deselected";
  // The report carries the amount paid and the item's name, which MakeSkin does not change.
  EXPECT_TRUE(calls.Has("spend cash 150 Mint"));

  session.Launch();  // saved: a new launch finds it all
  session.Run(0.6);
  EXPECT_EQ(data().Coin, 0);
  EXPECT_EQ(data().SkinID, 1);
  EXPECT_TRUE(Has(data().SkinIDs, 1));
  // Paying with coins fills the unit count too: the total was set to 1, so the bought skin is
  // stored with progress 1.
  EXPECT_EQ(data().SkinUnlockProgress.at(1), 1);
}

TEST_F(ShopTest, CoinsThatFellShortSinceTheLastRefreshRefuseTheBuyWithALogLine) {
  LaunchToHome();
  MakeSkin(1, UnlockConditions::Coin, 150, 1);
  // With 200 coins against a price of 150 the control is drawn enabled. After the drop to 100 it
  // still takes the tap, so the refusal has to come from the purchase's own check of the coins.
  data().Coin = 200;
  OpenShop();
  data().Coin = 100;  // spent elsewhere after the cells were drawn
  eng::log::Capture log;
  TapBuy(Cell(ItemType::Skin, 1));
  EXPECT_TRUE(log.Contains("Not enough coin"));
  EXPECT_EQ(data().Coin, 100);
  EXPECT_FALSE(Skin(1).IsUnlocked());
}

TEST_F(ShopTest, APurchaseOfAnItemTheCatalogueNoLongerHoldsTakesNoCoins) {
  LaunchToHome();
  data().Coin = 1000;
  OpenShop();
  // Taken before the removal, because the catalogue entry is gone afterwards while the cell drawn
  // from it can still be tapped.
  ShopItem& cell = Cell(ItemType::Skin, 1);
  assets().RemoveSkin(1);  // the catalogue changed under the open shop
  eng::log::Capture log;
  TapBuy(cell);
  EXPECT_EQ(data().Coin, 1000);
  EXPECT_EQ(data().SkinID, 0);
  EXPECT_FALSE(Has(data().SkinIDs, 1));
  EXPECT_TRUE(log.Contains("Cannot buy skin 1"));
}

TEST_F(ShopTest, AThreeVideoItemCounts3Then2ThenUnlocksInUseAndClaimed) {
  LaunchToHome();
  HeldVideos videos{calls};
  MakeSkin(3, UnlockConditions::VideoReward, 0, 3);
  OpenShop();
  ShopItem& cell = Cell(ItemType::Skin, 3);
  ASSERT_TRUE(Shown(cell.btnWatchAds));
  EXPECT_FALSE(Shown(cell.btnPurchase)) << "no coin price";
  // The label shows videos still to watch, not those watched: 3 - 0 = 3 here, and 3 - 1 = 2 after
  // the first grant.
  EXPECT_EQ(cell.txtUC->text, "3");

  TapWatch(cell);
  EXPECT_EQ(videos.placements, std::vector<std::string>{"PurchaseShopItem"});
  EXPECT_EQ(cell.txtUC->text, "3") << "nothing counts before the video is watched";
  videos.GrantNext();
  EXPECT_EQ(cell.txtUC->text, "2");
  EXPECT_EQ(data().SkinUnlockProgress.at(3), 1);

  // The second grant leaves 3 - 2 = 1 and the third 3 - 3 = 0, which unlocks the item and puts it
  // in use with no further tap.
  TapWatch(cell);
  videos.GrantNext();
  TapWatch(cell);
  videos.GrantNext();
  EXPECT_TRUE(Skin(3).IsUnlocked());
  EXPECT_EQ(data().SkinID, 3);
  EXPECT_TRUE(Has(data().SkinIDs, 3));
  EXPECT_FALSE(Shown(cell.btnWatchAds));
  EXPECT_FALSE(cell.txtUC->Object().ActiveSelf());
  EXPECT_TRUE(cell.select->ActiveSelf());
  EXPECT_TRUE(shop().eConfetti->IsPlaying());
}

TEST_F(ShopTest, AThreeVideoItemAt50AUnitWithOneVideoWatchedCosts100AndBuyingCompletesIt) {
  LaunchToHome();
  MakeSkin(4, UnlockConditions::VideoReward, 50, 3);
  // One of three videos is done, so two units remain and the price is 2 × 50 = 100, exactly the
  // coins the player has. Buying pays for the rest, and the stored progress jumps from 1 to 3.
  assets().UpdateSkinItemUC(4, 1);
  data().Coin = 100;
  OpenShop();
  ShopItem& cell = Cell(ItemType::Skin, 4);
  EXPECT_TRUE(Shown(cell.btnWatchAds));
  ASSERT_TRUE(Shown(cell.btnPurchase));
  EXPECT_EQ(cell.txtCost->text, "100");
  EXPECT_EQ(cell.txtUC->text, "2");
  TapBuy(cell);
  EXPECT_EQ(data().Coin, 0);
  EXPECT_TRUE(Skin(4).IsUnlocked());
  EXPECT_EQ(data().SkinUnlockProgress.at(4), 3);
  EXPECT_EQ(data().SkinID, 4);
}

TEST_F(ShopTest, AnItemWithLevelLimit10ShowsUnlockAtUntilLevel10ThenItsControls) {
  LaunchToHome();
  MakeSkin(6, UnlockConditions::Coin, 600, 1, 10);
  // Far more than the price of 600, so a missing buy control can come only from the level limit.
  data().Coin = 5000;
  SetProgress(7, {1, 2, 3, 4, 5, 6});
  OpenShop();
  ShopItem& early = Cell(ItemType::Skin, 6);
  EXPECT_FALSE(Shown(early.btnPurchase));
  EXPECT_FALSE(Shown(early.btnWatchAds));
  ASSERT_TRUE(early.txtUnlockAtLevel->Object().ActiveInHierarchy());
  EXPECT_EQ(early.txtUnlockAtLevel->text, "UNLOCK AT\n<size=60>Lv.10</size>");
  CloseShop();

  // The limit is inclusive: level 10 itself opens an item limited to 10.
  SetProgress(10, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  OpenShop();
  ShopItem& reached = Cell(ItemType::Skin, 6);
  EXPECT_TRUE(Shown(reached.btnPurchase));
  EXPECT_FALSE(reached.txtUnlockAtLevel->Object().ActiveSelf());
}

TEST_F(ShopTest, ALevelItemIsLockedBelowItsLevelAndUsableAtItWithoutAPurchase) {
  LaunchToHome();
  // For this rule the total of 5 is the level to reach. Level 4 leaves the item locked, and level
  // 5 makes it usable with no coins or videos.
  MakeSkin(5, UnlockConditions::Level, 0, 5);
  SetProgress(4, {1, 2, 3});
  OpenShop();
  ShopItem& locked = Cell(ItemType::Skin, 5);
  EXPECT_FALSE(Skin(5).IsUnlocked());
  EXPECT_FALSE(Shown(locked.btnUse));
  EXPECT_FALSE(Shown(locked.btnPurchase));
  Tap(locked.btnSelect->Object());
  EXPECT_EQ(data().SkinID, 0) << "selecting a locked item puts nothing in use";
  EXPECT_FALSE(locked.select->ActiveSelf());
  CloseShop();

  SetProgress(5, {1, 2, 3, 4});
  OpenShop();
  ShopItem& reached = Cell(ItemType::Skin, 5);
  ASSERT_TRUE(Shown(reached.btnUse));
  Tap(reached.btnUse->Object());
  EXPECT_EQ(data().SkinID, 5);
  EXPECT_TRUE(reached.select->ActiveSelf());
  EXPECT_FALSE(Shown(reached.btnUse));
}

TEST_F(ShopTest, OpeningTheShopClaimsTheItemsTheLevelUnlockedSoTheBadgeClears) {
  LaunchToHome();
  SetProgress(10, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  // SetProgress writes the data without telling the interface, so the badge has to be refreshed by
  // hand before it is read.
  ui().UpdateShopNoti();
  ASSERT_TRUE(BadgeLit()) << "the King skin came with level 10";
  OpenShop();
  EXPECT_TRUE(Has(data().SkinIDs, 5));
  EXPECT_TRUE(Has(data().WeaponIDs, 0)) << "the balloon every player starts with";
  CloseShop();
  EXPECT_FALSE(BadgeLit());

  session.Launch();
  session.Run(0.6);
  EXPECT_FALSE(BadgeLit()) << "the claims were saved";
}

TEST_F(ShopTest, ProgressNeverDrops) {
  LaunchToHome();
  assets().UpdateSkinItemUC(3, 2);
  // A lower value must not overwrite a higher one, so the item and the saved data both stay at 2.
  assets().UpdateSkinItemUC(3, 1);
  EXPECT_EQ(Skin(3).UCCurrent(), 2);
  EXPECT_EQ(data().SkinUnlockProgress.at(3), 2);

  session.Launch();  // and loading hands the stored value back
  session.Run(0.6);
  EXPECT_EQ(Skin(3).UCCurrent(), 2);
  assets().UpdateSkinItemUC(3, 1, false);
  EXPECT_EQ(Skin(3).UCCurrent(), 2);
  assets().UpdateSkinItemUC(99, 5);  // no such skin: ignored
  // The stored progress still has one entry for each skin sprite, so the unknown id 99 added none.
  EXPECT_EQ(static_cast<int>(data().SkinUnlockProgress.size()), assets().SkinSpriteCount());
}

TEST_F(ShopTest, AVideoRewardThatComesAfterTheShopClosedOrWasRebuiltCountsForItsItem) {
  LaunchToHome();
  HeldVideos videos{calls};
  MakeSkin(5, UnlockConditions::VideoReward, 0, 3);
  OpenShop();
  TapWatch(Cell(ItemType::Skin, 5));
  CloseShop();
  // The shop is closed when this reward arrives, so the count has to reach the item's saved
  // progress without an open cell to go through.
  videos.GrantNext();
  EXPECT_EQ(data().SkinUnlockProgress.at(5), 1);

  OpenShop();
  TapWatch(Cell(ItemType::Skin, 5));
  CloseShop();
  OpenShop();  // every cell built again
  // This reward was asked for through a cell of the previous opening. It must raise the stored
  // count to 2 and also refresh the cell now on screen, which then shows 3 - 2 = 1.
  videos.GrantNext();
  EXPECT_EQ(data().SkinUnlockProgress.at(5), 2);
  EXPECT_EQ(Cell(ItemType::Skin, 5).txtUC->text, "1") << "the new cell shows it";
}

TEST_F(ShopTest, WeaponEntriesFollowTheCoins) {
  LaunchToHome();
  data().Coin = 150;
  OpenShop();
  SelectTab(Shop::kWeaponTab);
  ShopItem& lollipop = Cell(ItemType::Weapon, 1);
  EXPECT_FALSE(lollipop.btnPurchaseCanvasGroup->interactable);
  // Unlike writing the coins directly, this refreshes the label and the cells of the open shop:
  // 150 + 100 = 250. The purchase then leaves 50, so the price is 200, which 150 could not cover.
  shop().CollectCoin(100);
  EXPECT_TRUE(lollipop.btnPurchaseCanvasGroup->interactable);
  EXPECT_EQ(shop().txtCoin->text, "250");
  TapBuy(lollipop);
  EXPECT_EQ(data().Coin, 50);
  EXPECT_EQ(data().WeaponID, 1);
  EXPECT_TRUE(Has(data().WeaponIDs, 1));
}

TEST_F(ShopTest, TheHomeScreensCharacterWearsTheBoughtSkinAndHoldsTheBoughtAccessory) {
  LaunchToHome();
  game::CharacterLook* home = ui().homeScreen->Object().Find("Stage/Character/Kid")->GetComponent<game::CharacterLook>();
  ASSERT_NE(home, nullptr);
  session.Step();
  EXPECT_EQ(home->SkinName(), "");
  EXPECT_TRUE(home->accessories[0]->ActiveSelf()) << "the balloon";
  data().Coin = 1000;
  OpenShop();
  TapBuy(Cell(ItemType::Skin, 1));
  // The accessory's cell sits in the other tab's content, which is inactive until selected, so its
  // buy control could not be tapped before this.
  SelectTab(Shop::kWeaponTab);
  TapBuy(Cell(ItemType::Weapon, 1));
  EXPECT_EQ(shop().manequine->SkinName(), "mint");
  CloseShop();
  // The character on the home screen is a separate object from the shop's own, so it is checked in
  // its own right once the shop has closed.
  EXPECT_EQ(home->ShownSkin(), 1);
  EXPECT_EQ(home->SkinName(), "mint");
  EXPECT_TRUE(home->accessories[1]->ActiveSelf());
  EXPECT_FALSE(home->accessories[0]->ActiveSelf());
}

TEST_F(ShopTest, InTestModeEveryItemShowsAsUnlockedWithItsUseControl) {
  LaunchToHome();
  // Set before the opening so the cells are built with the flag already on.
  game::GlobalController::Instance()->ForTesting = true;
  OpenShop();
  for (const eng::Ref<ShopItem>& cell : shop().listSkinItems) {
    SCOPED_TRACE("skin " + std::to_string(cell->id));
    EXPECT_FALSE(Shown(cell->btnPurchase));
    EXPECT_FALSE(Shown(cell->btnWatchAds));
    // The skin in use is the one exception, since it has nothing left to switch to.
    EXPECT_EQ(Shown(cell->btnUse), cell->id != data().SkinID);
  }
  // Opening the shop claims items the level has unlocked, but an item that merely shows as
  // unlocked in test mode must not enter the saved list.
  EXPECT_FALSE(Has(data().SkinIDs, 5)) << "test mode owns nothing for the player";
}

}  // namespace
