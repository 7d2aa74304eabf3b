// The game's identity as data: the store identifier and the platform name.
// Scene names and preference keys are in flow/keys/.
#pragma once

namespace content::data {

// The store's package name (the application identifier).
inline constexpr const char* kApplicationIdentifier = "com.phonecaseatelier.game";
// The runtime platform the game presents itself as: it is made for phones, and
// the desktop and headless front ends simulate one.
inline constexpr const char* kPlatformName = "Android";

// The store the rate button opens the game's page in (the page's path and
// the escaped identifier are added by the menu), and the studio's page there.
inline constexpr const char* kStoreAddress = "https://play.google.com";
inline constexpr const char* kMoreGamesUrl = "https://play.google.com/store/apps/developer?id=Phone+Case+Atelier";

// The hashed identifier of the studio's own test device, for the consent
// request in debug mode.
inline constexpr const char* kConsentTestDevice = "5C1D9E0B7A3F4286B1E2D4C6A8F0B3D5";

// A scene of content's own that no game component opens by name.
inline constexpr const char* kDemoScene = "Demo";

}  // namespace content::data
