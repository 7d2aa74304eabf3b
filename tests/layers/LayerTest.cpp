// The layer table holds for every #include of the tree. The table is read
// from CMakeLists.txt, so a new folder or edge needs no change here.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/layers/IncludeRules.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using layers::FindViolations;

TEST(Layers, EveryIncludeOfTheTreeFollowsTheTable) {
    // An unreadable table would pass vacuously.
    std::ifstream cmake(fs::path(PHONECASE_SOURCE_DIR) / "CMakeLists.txt");
    std::string text((std::istreambuf_iterator<char>(cmake)), std::istreambuf_iterator<char>());
    layers::LayerTable table = layers::ParseLayerTable(text);
    // ModuleOf goes by the text of the path, so the files named here need not exist. What counts
    // is that the table covers a platform, a game and a content folder.
    ASSERT_TRUE(table.ModuleOf("platform/core/World.h") && table.ModuleOf("decorate/TriggerScript.h") &&
                table.ModuleOf("content/Game.h"))
        << "the layer table of " << PHONECASE_SOURCE_DIR << "/CMakeLists.txt was not read";

    std::vector<layers::Violation> found = FindViolations(PHONECASE_SOURCE_DIR);
    // Gathers all violations into one message, so a failing run lists them together.
    std::string report;
    for (auto& v : found) report += v.ToString() + "\n";
    EXPECT_TRUE(found.empty()) << report;
}

TEST(Layers, TheTableComesFromTheModuleAndLinkLines) {
    layers::LayerTable t = layers::ParseLayerTable(R"(
        # phonecase_module(commented_out nowhere)
        phonecase_module(engine_core platform/core)
        phonecase_module(engine_ui   platform/ui engine_core PkgConfig::CAIRO)
        add_library(engine INTERFACE)
        target_link_libraries(engine INTERFACE engine_core
          engine_ui)
        phonecase_module(game_canvas canvas engine game_keys)
    )");
    // The commented line adds no module, and neither does engine, which is declared by add_library
    // and has links only.
    ASSERT_EQ(t.modules.size(), 4u);  // three declared, plus the keys folder
    EXPECT_EQ(t.ModuleOf("platform/ui/Text.h")->target, "engine_ui");
    EXPECT_EQ(t.ModuleOf("flow/keys/PrefKeys.h")->target, "game_keys");
    EXPECT_EQ(t.ModuleOf("platformer/x.h"), nullptr);
    // game_canvas links engine and no platform module directly. Both names are reached through
    // engine, whose link line is split over two lines of the text.
    auto reach = t.Reachable("game_canvas");
    EXPECT_TRUE(reach.count("engine_ui") && reach.count("engine_core"));
    // Links run one way: engine_ui links engine_core, which does not lead back.
    EXPECT_FALSE(t.Reachable("engine_core").count("engine_ui"));
}

namespace {
// Makes the parent folders first, since ofstream creates none. The stream is a temporary, so the
// text is written out by the end of the statement, before FindViolations reads it.
void Write(const fs::path& root, const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
}
}  // namespace

// A small tree with one include of each kind, right and wrong.
TEST(Layers, EachWrongIncludeIsNamedWithItsFileAndLine) {
    testing_support::TempDir dir;
    const fs::path& root = dir.path();
    // Neither flow/keys nor app is declared. The parser adds the keys folder by itself, while
    // app/, having no module, is never searched, so app/Main.h may include content.
    Write(root, "CMakeLists.txt", R"(
        phonecase_module(engine_core   platform/core)
        phonecase_module(engine_render platform/render engine_core)
        add_library(engine INTERFACE)
        target_link_libraries(engine INTERFACE engine_core engine_render)
        phonecase_module(game_audio    audio  engine)
        phonecase_module(game_canvas   canvas engine)
        phonecase_module(game_flow     flow   engine game_audio)
        phonecase_module(game_content  content engine game_flow game_canvas)
        # Wrong, but the fixed rules still hold.
        phonecase_module(game_economy  economy engine game_content)
    )");
    Write(root, "platform/core/Core.h", "#pragma once\n");
    // Both lines pass: engine_render links engine_core, and the angle-bracket form is not looked
    // at.
    Write(root, "platform/render/Render.h", "#include \"platform/core/Core.h\"\n#include <vector>\n");
    // "Core.h" is found next to the file. The second include goes against the link direction, and
    // the third breaks the fixed rule for platform/.
    Write(root, "platform/core/Core.cpp",
          "#include \"Core.h\"\n#include \"platform/render/Render.h\"\n#include \"flow/keys/Keys.h\"\n");
    Write(root, "flow/keys/Keys.h", "#pragma once\n");
    // The keys folder is open to audio without a link, and render is reached through engine.
    Write(root, "audio/Sound.h", "#include \"flow/keys/Keys.h\"\n#include \"platform/render/Render.h\"\n");
    // Only the canvas line is wrong, as game_flow links game_audio but not game_canvas. The last
    // path resolves to nothing and is skipped.
    Write(root, "flow/Flow.cpp",
          "#include \"audio/Sound.h\"\n#include \"canvas/Canvas.h\"\n#include \"missing/Gen.h\"\n");
    Write(root, "canvas/Canvas.h", "#pragma once\n");
    Write(root, "economy/Coins.cpp", "// one line\n  #  include \"content/Scene.h\"\n");
    Write(root, "content/Scene.h",
          "#include \"flow/keys/Keys.h\"\n#include \"canvas/Canvas.h\"\n#include \"app/Main.h\"\n");
    Write(root, "app/Main.h", "#include \"content/Scene.h\"\n");

    // The reason is left out of the compared text, so its wording can change without breaking this
    // test.
    std::vector<std::string> found;
    for (auto& v : FindViolations(root)) found.push_back(v.file + ":" + std::to_string(v.line) + " " + v.included);
    // Sorted by file, then by line within a file, which is the order in which FindViolations meets
    // them.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "content/Scene.h:3 app/Main.h",
                         "economy/Coins.cpp:2 content/Scene.h",
                         "flow/Flow.cpp:2 canvas/Canvas.h",
                         "platform/core/Core.cpp:2 platform/render/Render.h",
                         "platform/core/Core.cpp:3 flow/keys/Keys.h",
                     }));
}
