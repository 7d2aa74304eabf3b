// The automation interface under arbitrary command lines: each input is a
// few lines run against a small fresh scene. Every answer must be one line
// of valid UTF-8 JSON, whatever the bytes; nothing may crash or trip a
// sanitizer.
//
// Left out so that one input stays fast and harmless: `screenshot` (it
// writes wherever its argument says) and frame counts above 30 (the range
// checks of `step` and `seconds` are covered by the ordinary tests).
#include <stdlib.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/FuzzTarget.h"
#include "platform/backend/headless/Automation.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/AutomationScene.h"
#include "tests/support/JsonCheck.h"

using namespace engine;

namespace {

// One data directory for the whole run, in memory where the system has it.
const std::filesystem::path& DataDirectory() {
    static const std::filesystem::path dir = [] {
        std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm"
                                                               : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/phonecase-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(DataDirectory(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

void BuildScene(World& world) {
    testing_support::BuildAutomationScene(world);
    GameObject* panel = world.FindByPath("Canvas/Panel", true);
    GameObject& label = CreateUIObject(world, "Label", &panel->transform());
    label.Add<Text>({.text = "Coins 500"});
    world.Step();
}

bool TooSlow(std::string_view line) {
    if (line.rfind("screenshot", 0) == 0) return true;
    if (line.rfind("step", 0) != 0 && line.rfind("seconds", 0) != 0) return false;
    size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    std::string_view n = line.substr(space + 1);
    double v = 0;
    std::from_chars(n.data(), n.data() + n.size(), v);
    return !(v <= 30);  // NaN too: the interface itself must refuse it, tested elsewhere
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetStderr(false), true);
    (void)quiet;
    World world;
    world.screen().width = 108;
    world.screen().height = 192;
    world.Service<Prefs>().Configure(DataDirectory());
    world.Service<Prefs>().DeleteAll();
    BuildScene(world);
    Automation automation(world, Automation::Hooks{});

    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int lines = 0; !input.empty() && lines < 64 && !automation.quitRequested(); ++lines) {
        size_t eol = input.find('\n');
        std::string line(input.substr(0, eol));
        input = eol == std::string_view::npos ? std::string_view() : input.substr(eol + 1);
        if (TooSlow(line)) continue;
        const std::string answer = automation.Execute(line);
        fuzz::Check(answer.find('\n') == std::string::npos, "an answer is one line");
        fuzz::Check(testing_support::IsJson(answer), "an answer is valid JSON");
    }
    return 0;
}
