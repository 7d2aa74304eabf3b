// The game's identity and fixed names as data: the store identifier, the
// scene names of the build list and the preference key of the chosen case.
// Code reads them from here rather than writing them out.
#pragma once

namespace content::data {

// The store's package name (the application identifier).
inline constexpr const char* kApplicationIdentifier = "com.phonecaseatelier.game";
// The runtime platform the game presents itself as: it is made for phones, and
// the desktop and headless front ends simulate one.
inline constexpr const char* kPlatformName = "Android";

inline constexpr const char* kGamePlayScene = "GamePlayScene";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kDemoScene = "Demo";

// The case chosen on the selection screen (0-based), read by the gameplay scene.
inline constexpr const char* kCaseSelectKey = "CaseSelect";
// The coin balance.
inline constexpr const char* kCoinsKey = "CoinsEarned";

}  // namespace content::data
