#pragma once
// The names the game gives its advertisement requests: the placement of every rewarded video and
// the native advertisement slots. Networks report and tune by these names, so each is spelled
// here once.
namespace game {

namespace ad_placement {
inline constexpr char kBonusCoin[] = "BonusCoin";
inline constexpr char kSkipLevel[] = "SkipLevel";
inline constexpr char kHint[] = "Hint";
inline constexpr char kUnlockNewLevel[] = "UnlockNewLevel";
inline constexpr char kUnlockSpecialLevel[] = "UnlockSpecialLevel";
inline constexpr char kSpecial[] = "Special";
inline constexpr char kPurchaseShopItem[] = "PurchaseShopItem";
}  // namespace ad_placement

// Native advertisements the stage and the selectors ask the direct network to have ready.
namespace native_slot {
inline constexpr char kInGame[] = "ingame";
inline constexpr char kSpecialPopup[] = "special_popup";
inline constexpr char kSpecialSelector[] = "special_selector";
inline constexpr char kLevelSelector[] = "level_selector";
}  // namespace native_slot

}  // namespace game
