// The automation interface's "ads ..." commands: how the simulated ad
// networks answer, what they were asked, and the advert on screen (finish,
// skip, close or click it). docs/automation.md lists them.
#pragma once
#include <string>
#include <vector>

namespace engine {

class World;

// Runs one "ads" command (the words after "ads") and returns its JSON answer.
std::string AdsCommand(World& world, const std::vector<std::string>& args);

}  // namespace engine
