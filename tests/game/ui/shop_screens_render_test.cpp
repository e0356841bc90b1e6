// The shop drawn through the real renderer at 540 × 960, as docs/screens/README.md lists: its
// skins tab, its accessories tab, and the home screen's character wearing a bought skin and
// holding a bought accessory. Saved as PNGs (to $TRICKSTER_SCREENS_DIR when set, else a temporary
// folder) for people to look at; the checks make sure the shop really covers the home screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/render/screenshot.h"
#include "engine/storage/prefs.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/shop/asset_controller.h"
#include "game/ui/game_ui_controller.h"
#include "game/ui/shop.h"
#include "tests/engine/render/offscreen_target.h"
#include "tests/game/support/game_test.h"

namespace {

using game::GlobalController;
using game::ItemType;
using game::Shop;

constexpr int kWidth = 540, kHeight = 960;

std::filesystem::path ScreensDir() {
  const char* dir = std::getenv("TRICKSTER_SCREENS_DIR");
  std::filesystem::path out = dir && *dir ? dir : std::filesystem::temp_directory_path() / "trickster_screens";
  std::filesystem::create_directories(out);
  return out;
}

class ShopScreensRender : public testing_support::GameTest {
 protected:
  void SetUp() override {
    if (!view.Target().Ok()) GTEST_SKIP() << "no offscreen OpenGL renderer: " << SDL_GetError();
    engine().SetPrefs(eng::PrefStore::InMemory());
    view.AddCamera()->background = {0.80f, 0.92f, 0.96f, 1};
    ASSERT_NE(engine().Instantiate("Services/PersistentServices"), nullptr);
    ui = engine().Instantiate("UI/GameUI")->GetComponent<game::GameUIController>();
    ASSERT_NE(ui, nullptr);
    game::GameData& data = game::DataController::Instance()->Data;
    data.LevelIndex = GlobalController::CurrentLevelIndex = 12;
    data.Coin = 1250;
    GlobalController::CurrentStage = game::StageScreen::Home;
    ui->SwitchStageUI(true);
    Run(0.6);
  }

  eng::Engine& engine() { return view.Engine(); }
  game::GameData& data() { return game::DataController::Instance()->Data; }
  void Run(double seconds) {
    double end = engine().GetTime().unscaledTime + seconds - 1e-9;
    while (engine().GetTime().unscaledTime < end) engine().Frame(1.0 / 60.0);
  }
  void Save(const std::string& name) {
    view.Render();
    EXPECT_TRUE(eng::SaveScreenshot(view.Target().Sdl(), ScreensDir() / (name + ".png")));
  }
  // The shop open at level 12, one video of three watched for a skin.
  Shop& OpenShop() {
    game::AssetController::Instance()->UpdateSkinItemUC(7, 1);
    Shop& shop = *Shop::Instance();
    shop.Show();
    Run(0.8);
    return shop;
  }

  testing_support::RenderedEngine view{kWidth, kHeight};
  game::GameUIController* ui = nullptr;
};

TEST_F(ShopScreensRender, SkinsTab) {
  Shop& shop = OpenShop();
  EXPECT_TRUE(shop.IsShown());
  EXPECT_TRUE(shop.tabContents[Shop::kSkinTab]->ActiveSelf());
  Save("shop_skins");
}

TEST_F(ShopScreensRender, AccessoriesTab) {
  Shop& shop = OpenShop();
  shop.OnTabSelect(Shop::kWeaponTab);
  Run(0.6);
  EXPECT_TRUE(shop.tabContents[Shop::kWeaponTab]->ActiveSelf());
  Save("shop_accessories");
}

TEST_F(ShopScreensRender, HomeScreenCharacterWearingABoughtSkin) {
  Shop& shop = OpenShop();
  shop.Purchase(ItemType::Skin, 4);    // the red shirt and cap
  shop.Purchase(ItemType::Weapon, 3);    // the umbrella
  ASSERT_EQ(data().SkinID, 4);
  ASSERT_EQ(data().WeaponID, 3);
  shop.Hide();
  Run(1.5);  // the coin counter has counted down
  EXPECT_FALSE(shop.IsShown());
  Save("home_bought_skin");
}

}  // namespace
