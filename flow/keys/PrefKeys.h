// Every key of the preference store, in one place. Readers and writers use
// these names, never the strings; the strings are the stored file's format and
// must not change. Item unlock keys are not here: they are the names the scenes
// give the lock overlays.
#pragma once
#include <string>

namespace keys {

// The chosen case, the 0-based index into the case catalogue.
inline constexpr const char* CaseSelect = "CaseSelect";
// The coin balance.
inline constexpr const char* CoinsEarned = "CoinsEarned";
// Non-zero once the start-up privacy notice has been accepted.
inline constexpr const char* adscount = "adscount";
// Non-zero once the settings popup has written its first values.
inline constexpr const char* SettingFirstTime = "SettingFirstTime";
// Sound effects, music and vibration switches (non-zero = on).
inline constexpr const char* Sound = "Sound";
inline constexpr const char* Music = "Music";
inline constexpr const char* Vibration = "Vibration";
// Adverts removed when exactly 1.
inline constexpr const char* REMOVE_ADS = "REMOVE_ADS";
// Non-zero: the big-banner trigger asks for no banner.
inline constexpr const char* ADSUNLOCK = "ADSUNLOCK";
// Daily rewards: the day claimed last (1-based, 0 = never), the moment of that
// claim as text, the test offset in hours and the running total claimed.
inline constexpr const char* LastReward = "LastReward";
inline constexpr const char* LastRewardTime = "LastRewardTime";
inline constexpr const char* DebugTime = "DebugTime";
inline constexpr const char* MY_REWARD_KEY = "MY_REWARD_KEY";
// How many cases the player has finished (the completion panel opened), in all.
inline constexpr const char* kCasesFinished = "CasesFinished";
// How often one case model was finished: "CaseFinished" and its catalogue index.
inline std::string CaseFinishedKey(int caseIndex) { return "CaseFinished" + std::to_string(caseIndex); }

}  // namespace keys
