// Where the game keeps its files when the front end names no directory:
// $XDG_DATA_HOME/phonecase, else $HOME/.local/share/phonecase.
#pragma once
#include <filesystem>

namespace engine {

class DataDirectory {
public:
    static std::filesystem::path Default();
};

}  // namespace engine
