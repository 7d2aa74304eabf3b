/*
 * Finds the quoted includes that cross a layer the wrong way. FindViolations first parses
 * CMakeLists.txt into a LayerTable, because the table decides which folders are searched and which
 * module owns each file. It then resolves each include to a path below the root and tests it
 * against the fixed rules, and after those against the targets that the file's module can reach
 * through its links. Paths are kept relative to the root with forward slashes, the form in which
 * Under compares them.
 */
#include "tests/layers/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layers {

namespace {

const char* const kKeysFolder = "flow/keys";

// A file that cannot be opened reads as empty text and raises no error, so callers cannot tell the
// two apart.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The slash after the folder name is what keeps "platformer/x.h" out of "platform". The folder's
// own path does not count as being under it.
bool Under(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

std::vector<std::string> Words(const std::string& args) {
    std::vector<std::string> out;
    std::istringstream in(args);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

enum class Layer { Platform, Game, Content, App, Other };

// Game folders are the modules outside platform/ and content/.
Layer LayerOf(const LayerTable& table, const std::string& path) {
    // The three fixed names are tried before the table, so a module at platform/core is Platform
    // and not Game. A path that no module covers ends as Other, which the fixed rules let through.
    if (Under(path, "platform")) return Layer::Platform;
    if (Under(path, "content")) return Layer::Content;
    if (Under(path, "app")) return Layer::App;
    return table.ModuleOf(path) ? Layer::Game : Layer::Other;
}

// The fixed rules; empty when the include is fine by them.
std::string FixedRule(Layer from, Layer to) {
    bool gameOrAbove = to == Layer::Game || to == Layer::Content || to == Layer::App;
    if (from == Layer::Platform && gameOrAbove) return "the engine includes no game folder, content or app";
    if (from == Layer::Game && (to == Layer::Content || to == Layer::App))
        return "a game folder includes neither content nor app";
    if (from == Layer::Content && to == Layer::App) return "content includes no app";
    return {};
}

// The path an #include "x" names, relative to the root: next to the including
// file first, then from the root (every target has the root on its path).
std::string Resolve(const fs::path& root, const std::string& fromFile, const std::string& name) {
    // Normalising folds away "..", which the prefix tests need: "../core/Core.h" named in
    // platform/render/Render.h becomes "platform/core/Core.h".
    fs::path besides = (fs::path(fromFile).parent_path() / name).lexically_normal();
    if (fs::exists(root / besides)) return besides.generic_string();
    fs::path fromRoot = fs::path(name).lexically_normal();
    if (fs::exists(root / fromRoot)) return fromRoot.generic_string();
    return {};
}

}  // namespace

const Module* LayerTable::ModuleOf(const std::string& relativePath) const {
    // With modules at flow and flow/keys, flow/keys/Keys.h goes to the longer one. The result
    // points into modules, so it holds only until that vector changes.
    const Module* best = nullptr;
    for (const Module& m : modules)
        if (Under(relativePath, m.folder) && (!best || m.folder.size() > best->folder.size())) best = &m;
    return best;
}

std::set<std::string> LayerTable::Reachable(const std::string& target) const {
    // Walks the links with a worklist. A target is queued only when it is first put into seen, so
    // shared links are followed once and a cycle ends.
    std::set<std::string> seen{target};
    std::vector<std::string> todo{target};
    while (!todo.empty()) {
        std::string t = todo.back();
        todo.pop_back();
        auto it = links.find(t);
        // A target with no link entry, such as an outside library, stays in the result but leads
        // nowhere.
        if (it == links.end()) continue;
        for (const std::string& d : it->second)
            if (seen.insert(d).second) todo.push_back(d);
    }
    return seen;
}

LayerTable ParseLayerTable(const std::string& cmakeText) {
    // Comments out, then every call of the two commands, however many lines
    // it spans.
    std::string text = std::regex_replace(cmakeText, std::regex("#[^\n]*"), "");
    LayerTable table;
    // Group 1 is the command and group 2 its arguments, which run to the first closing bracket,
    // across line breaks too.
    static const std::regex call(R"((phonecase_module|target_link_libraries)\s*\(([^)]*)\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        std::vector<std::string> args = Words((*it)[2].str());
        if ((*it)[1] == "phonecase_module") {
            // The first two arguments are the target and its folder; what follows from index 2 on
            // are its links.
            if (args.size() < 2) continue;
            std::string folder = args[1];
            while (!folder.empty() && folder.back() == '/') folder.pop_back();
            table.modules.push_back({args[0], folder});
            // Links are appended, because the same target may also get some from
            // target_link_libraries calls.
            auto& deps = table.links[args[0]];
            deps.insert(deps.end(), args.begin() + 2, args.end());
        } else {
            if (args.empty()) continue;
            // A target such as engine gets links here without being a module. It owns no folder,
            // yet Reachable passes through it to the modules behind it.
            auto& deps = table.links[args[0]];
            for (size_t i = 1; i < args.size(); ++i)
                if (args[i] != "PUBLIC" && args[i] != "PRIVATE" && args[i] != "INTERFACE") deps.push_back(args[i]);
        }
    }
    // The keys library is declared with add_library, not by folder.
    bool keysListed = std::any_of(table.modules.begin(), table.modules.end(),
                                  [](const Module& m) { return m.folder == kKeysFolder; });
    // Without an entry of its own, the folder would fall to a module declared at flow and be
    // judged by that module's links.
    if (!keysListed) table.modules.push_back({"game_keys", kKeysFolder});
    return table;
}

std::string Violation::ToString() const {
    return file + ":" + std::to_string(line) + ": includes " + included + ": " + why;
}

std::vector<Violation> FindViolations(const fs::path& root) {
    LayerTable table = ParseLayerTable(ReadFile(root / "CMakeLists.txt"));

    std::vector<std::string> files;
    for (const Module& m : table.modules) {
        // recursive_directory_iterator throws on a folder that does not exist, so a module
        // declared without one is passed over.
        if (!fs::is_directory(root / m.folder)) continue;
        for (auto& e : fs::recursive_directory_iterator(root / m.folder)) {
            std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".hpp" && ext != ".cpp" && ext != ".inl")) continue;
            std::string rel = fs::relative(e.path(), root).generic_string();
            // A file in a nested module is that module's, and listed once.
            if (table.ModuleOf(rel) == &m) files.push_back(rel);
        }
    }
    // Directory iteration has no set order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    // Only the quoted form matches, so <vector> is ignored, and so is an include behind a comment
    // sign. Spaces around the # are allowed.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Violation> out;
    for (const std::string& file : files) {
        // Never null: a file got into the list only because ModuleOf gave it a module. The
        // comparison with &from below works for the same reason, as the table is not changed after
        // parsing.
        const Module& from = *table.ModuleOf(file);
        std::set<std::string> allowed = table.Reachable(from.target);
        Layer fromLayer = LayerOf(table, file);
        std::istringstream in(ReadFile(root / file));
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            std::string target = Resolve(root, file, m[1].str());
            if (target.empty()) continue;  // a system or generated header
            Layer toLayer = LayerOf(table, target);
            std::string why = FixedRule(fromLayer, toLayer);
            // An include of app/ that the fixed rules let through can only come from app/ itself,
            // so the links have no say in it.
            if (why.empty() && toLayer != Layer::App) {
                const Module* to = table.ModuleOf(target);
                // Opens the keys folder to game and content files that do not link it. Platform
                // files have been turned down by FixedRule before this point.
                bool keysForGame = to && to->folder == kKeysFolder &&
                                   (fromLayer == Layer::Game || fromLayer == Layer::Content);
                if (to && to != &from && !keysForGame && !allowed.count(to->target))
                    why = from.folder + " (" + from.target + ") does not link " + to->folder + " (" + to->target + ")";
            }
            if (!why.empty()) out.push_back({file, lineNo, target, why});
        }
    }
    return out;
}

}  // namespace layers
