// The shop's catalogue: a catalogue that cannot work is refused as it is bound, naming the item;
// its order of records is a real ordering.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shop/asset_controller.h"
#include "tests/support/case_name.h"
#include "tests/support/stub_bind_context.h"

namespace {

using game::AssetController;
using game::ItemType;
using game::ShopItemData;
using game::UnlockConditions;

struct Catalogue {
  const char* name;
  // Pasted into a larger JSON text as it stands, so it must be a complete array.
  const char* skins;     // JSON list of records
  // Matched as a part of the message. An empty text asks for no error at all.
  const char* problem;   // what the error says, "" for a sound catalogue
};
void PrintTo(const Catalogue& c, std::ostream* os) { *os << c.name; }

class CatalogueCheck : public ::testing::TestWithParam<Catalogue> {};

// Binds a small catalogue around the given skins and returns the refusal, or an empty string when
// it is accepted. Three skin sprites make 0 to 2 the valid IDs. Only a FieldError is turned into
// text; broken JSON throws outside the try block and fails the test as an unexpected exception.
std::string BindError(const std::string& skins) {
  testing_support::StubBindContext ctx;
  const nlohmann::json json = nlohmann::json::parse(R"({"ListSkinSprites": ["circle", "circle", "circle"],
      "ListHeadsetSprites": ["circle"], "ListSkinItemData": )" + skins + "}");
  AssetController catalogue;
  eng::Fields fields(json, ctx);
  try {
    // Reading and checking happen in this one call, so no separate validation step is needed to
    // get the error.
    catalogue.Reflect(fields);
  } catch (const eng::FieldError& e) {
    return e.what();
  }
  return "";
}

TEST_P(CatalogueCheck, RefusesWhatCannotWorkNamingTheItem) {
  const std::string error = BindError(GetParam().skins);
  if (std::string(GetParam().problem).empty()) {
    EXPECT_EQ(error, "");
  } else {
    // Searches for the problem, so the message may carry more text around it; the whole message is
    // printed if the part is missing.
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
  }
}

// A record without UnlockBy is treated as sold for coins, which is why a price of 0 is refused
// there but accepted for the video item. ID 3 is the first one past the three sprites. The message
// adds the name in brackets when there is one and leaves the brackets out otherwise, as for skin 2
// at -5.
INSTANTIATE_TEST_SUITE_P(
    Shop, CatalogueCheck,
    ::testing::Values(
        Catalogue{"Sound", R"([{"ID": 0, "UnlockBy": "Level"}, {"ID": 1, "ValueInCoin": 10, "Name": "Mint"},
                               {"ID": 2, "UnlockBy": "VideoReward", "UCTotal": 3}])", ""},
        Catalogue{"CoinItemAtPriceZero", R"([{"ID": 0, "UnlockBy": "Level"}, {"ID": 1, "ValueInCoin": 0, "Name": "Mint"}])",
                  "skin 1 (Mint) is sold for coins at a price of 0"},
        Catalogue{"CoinItemAtANegativePrice", R"([{"ID": 2, "ValueInCoin": -5}])",
                  "skin 2 is sold for coins at a price of -5"},
        Catalogue{"TwoItemsWithOneID", R"([{"ID": 1, "ValueInCoin": 5, "Name": "Mint"}, {"ID": 1, "ValueInCoin": 5, "Name": "Ocean"}])",
                  "two skins have the ID 1; the second is skin 1 (Ocean)"},
        Catalogue{"AnIDOutsideTheSprites", R"([{"ID": 3, "ValueInCoin": 5, "Name": "Far"}])",
                  "skin 3 (Far) has an ID outside the 3 skin sprites"},
        Catalogue{"AWeaponInTheSkinList", R"([{"ID": 0, "Type": "Weapon", "ValueInCoin": 5}])",
                  "weapon 0 is in the skin list"},
        // A video item with no coin price is sound: it is not sold for coins.
        Catalogue{"AVideoItemWithoutAPrice", R"([{"ID": 0, "UnlockBy": "VideoReward", "ValueInCoin": 0}])", ""}),
    testing_support::CaseName());

// Builds an item unlocked by videos. It counts as unlocked once current has reached total, so (0,
// 1, 1, 0) is unlocked and (2, 3, 0, 5) still needs three.
ShopItemData Record(int id, int total, int current, int levelLimit) {
  ShopItemData item;
  item.ID = id;
  item.UnlockBy = UnlockConditions::VideoReward;
  item.UCTotal = total;
  item.ucCurrent = current;
  item.LevelLimit = levelLimit;
  return item;
}

TEST(ShopItemComparer, IsAStrictOrderingSoAListCanBeSortedByIt) {
  // Two unlocked items: the order the game came with called each less than the other.
  const std::vector<ShopItemData> items = {Record(0, 1, 1, 0), Record(1, 1, 1, 0), Record(2, 3, 0, 5),
                                           Record(3, 2, 0, 5), Record(4, 2, 0, 0), Record(5, 1, 0, 0)};
  for (const ShopItemData& x : items) {
    EXPECT_EQ(AssetController::ShopItemComparer(x, x), 0) << x.ID;
    // Every pair is compared both ways round, and the results must be exact negatives, not merely
    // of opposite sign. A comparer that called each of two items less than the other would fail
    // here, before the sort.
    for (const ShopItemData& y : items)
      EXPECT_EQ(AssetController::ShopItemComparer(x, y), -AssetController::ShopItemComparer(y, x)) << x.ID << " " << y.ID;
  }
  std::vector<ShopItemData> sorted = items;
  // std::sort needs a strict ordering or its behaviour is undefined. Testing for below zero turns
  // the three-way result into one, as equal items are then less in neither direction.
  std::ranges::sort(sorted, [](const ShopItemData& x, const ShopItemData& y) {
    return AssetController::ShopItemComparer(x, y) < 0;
  });
  std::vector<int> ids;
  for (const ShopItemData& item : sorted) ids.push_back(item.ID);
  // Items 0 and 1 are unlocked. Of the rest, 5 and 4 have level limit 0 with totals 1 and 2, then
  // 3 and 2 have limit 5 with totals 2 and 3.
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 5, 4, 3, 2})) << "unlocked first, then by level limit, then by total";
}

}  // namespace
