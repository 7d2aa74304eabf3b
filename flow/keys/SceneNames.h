// The names of the scenes other scenes open by name. The build order itself is
// content's (content/Game.cpp).
#pragma once

namespace scenes {

// The consent scene is build index 0 and opens the next by index; the
// start-up scene opens "MainMenu" by name.
inline constexpr const char* Consent = "Consent";
inline constexpr const char* StartUp = "StartUp";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* CaseSelection = "CaseSelection";
inline constexpr const char* GamePlayScene = "GamePlayScene";
inline constexpr const char* Loading = "Loading";
// The kept pictures of finished cases ("My cases").
inline constexpr const char* Gallery = "Gallery";

}  // namespace scenes
