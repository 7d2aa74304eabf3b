// The game's identity as data: the store identifier and the platform name.
// Scene names and preference keys are in flow/keys/.
#pragma once

namespace content::data {

// The store's package name (the application identifier).
inline constexpr const char* kApplicationIdentifier = "com.phonecaseatelier.game";
// The runtime platform the game presents itself as: it is made for phones, and
// the desktop and headless front ends simulate one.
inline constexpr const char* kPlatformName = "Android";

// A scene of content's own that no game component opens by name.
inline constexpr const char* kDemoScene = "Demo";

}  // namespace content::data
