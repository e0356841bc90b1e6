#pragma once
// Every key the game keeps in the preference store. The saved state outlives the code that wrote
// it, so a key is spelled here once and every reader and writer names it from here.
namespace game::pref_key {

// The prefix of the two record keys.
inline constexpr char kPackageName[] = "com.zarn.game";
// The JSON records: progress and statistics.
inline constexpr char kGameData[] = "com.zarn.game.gamedata";
inline constexpr char kGameStats[] = "com.zarn.game.gamestats";
// 1 (or absent) while a progress record from before it may be stale; the load drops that record
// once and writes 0.
inline constexpr char kDiscardMarker[] = "Data163920210421";
// Where a stored text that cannot be read is kept, appended to its own key.
inline constexpr char kUnreadableSuffix[] = ".unreadable";

// Settings and markers, stored as 1 (true) or 0 (false) unless said otherwise.
inline constexpr char kCancelRateUs[] = "CancelRateUs";
inline constexpr char kRateUs[] = "RateUs";
inline constexpr char kRateGame[] = "RateGame";
inline constexpr char kTutDone[] = "TutDone";
inline constexpr char kIsHapticOn[] = "IsHapticOn";
inline constexpr char kIsSoundOn[] = "IsSoundOn";
inline constexpr char kIsBgmOn[] = "IsBgmOn";
inline constexpr char kPlayerEntered[] = "PlayerEntered";

// The daily-login counter (0 to 6) and the date it last advanced ("YYYY-MM-DD").
inline constexpr char kLoginDay[] = "LoginDay";
inline constexpr char kLastLogin[] = "LastLogin";
// Launches so far, counted by the start-up scene.
inline constexpr char kAppOpenCount[] = "AppOpenCount";

// The remote configuration's "collap_ads_levels" as last fetched, kept for the next launch.
inline constexpr char kCollapAdsLevels[] = "CollapAdsLevels";

}  // namespace game::pref_key
