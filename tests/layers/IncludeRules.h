// Reads the layer table of a source tree and finds the includes that break it.
//
// The table is the tree's own CMakeLists.txt: each phonecase_module(target
// folder deps...) line makes a folder one layer whose allowed includes are
// the folders of everything it links (directly or through the targets it
// links, since the links are public). On top of that, fixed rules that hold
// whatever the link lines say:
//   - platform/ includes no game folder, content/ or app/;
//   - game folders include neither content/ nor app/;
//   - content/ includes no app/;
//   - flow/keys/ (the preference keys and scene names) is open to every game
//     folder.
// app/ may include anything; tests/, bench/ and tools/ are not checked.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

struct Module {
    std::string target;
    std::string folder;  // relative to the root, no trailing slash
};

struct LayerTable {
    std::vector<Module> modules;
    // target -> the targets it links, as written.
    std::map<std::string, std::vector<std::string>> links;

    // The module whose folder holds this path (the longest match), or null.
    const Module* ModuleOf(const std::string& relativePath) const;
    // Every target reachable through the links from this one, itself included.
    std::set<std::string> Reachable(const std::string& target) const;
};

// Parses the phonecase_module(...) and target_link_libraries(...) calls of a
// CMakeLists.txt text.
LayerTable ParseLayerTable(const std::string& cmakeText);

struct Violation {
    std::string file;  // relative to the root
    int line = 0;
    std::string included;  // relative to the root
    std::string why;
    std::string ToString() const;
};

// Reads root/CMakeLists.txt and every #include of the module folders below
// root, and returns the includes that break the table, in file order.
std::vector<Violation> FindViolations(const std::filesystem::path& root);

}  // namespace layers
