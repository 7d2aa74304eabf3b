// The names of the scenes other scenes open by name. The build order itself is
// content's (content/Game.cpp).
#pragma once

namespace scenes {

inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* GamePlayScene = "GamePlayScene";
inline constexpr const char* Loading = "Loading";

}  // namespace scenes
