// What the consent and review services find where they keep their answer
// may be anything: a link that loops, a name too long for the system, a FIFO,
// a directory, a file far too big, a directory that may not be searched.
// The service starts as if nothing were stored, with a warning (or, for a
// path it cannot examine, an error line) naming the path, and a strange file
// is kept aside so that the next answer is kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/consent/ConsentSimulator.h"
#include "platform/sdk/review/ReviewSimulator.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Hostile {
    const char* what;
    // Makes the thing and returns the store's path.
    std::function<fs::path(const fs::path& dir)> make;
    bool keptAside;  // moved out of the way, so a new answer is kept
    bool needsPermissions = false;  // root searches any directory
};

const Hostile kHostile[] = {
    {"a link that loops",
     [](const fs::path& d) {
         fs::create_symlink("store", d / "store");
         return d / "store";
     },
     true},
    {"a name longer than the system allows", [](const fs::path& d) { return d / std::string(300, 'n') / "store"; },
     false},
    {"a FIFO",
     [](const fs::path& d) {
         mkfifo((d / "store").c_str(), 0600);
         return d / "store";
     },
     true},
    {"a directory",
     [](const fs::path& d) {
         fs::create_directory(d / "store");
         return d / "store";
     },
     false},
    {"a huge file",
     [](const fs::path& d) {
         std::ofstream(d / "store") << "answered=1\n" << std::string(1 << 20, 'x');
         return d / "store";
     },
     true},
    {"a directory that may not be searched",
     [](const fs::path& d) {
         fs::create_directory(d / "locked");
         fs::permissions(d / "locked", fs::perms::none);
         return d / "locked" / "store";
     },
     false, true},
};

bool Warned(const LogCapture& log, const fs::path& store) {
    for (const auto& l : log.lines())
        if (l.level != LogLevel::Info && l.text.find(store.string()) != std::string::npos) return true;
    return false;
}

// The consent form is asked for, answered, and the answer is kept when the
// strange file was moved away. Exit codes: 0 good, 1 not asked, 2 nothing
// logged naming the path, 3 answer not kept.
int ConsentUnder(const fs::path& store, bool kept) {
    LogCapture log;
    auto update = [&](World& world) -> ConsentSimulator& {
        auto& sim = world.Service<ConsentSimulator>();
        sim.settings.latency = 0;
        sim.SetStorePath(store);
        sim.Update({}, [](std::optional<FormError>) {});
        world.Step(2);
        return sim;
    };
    {
        World world;
        ConsentSimulator& sim = update(world);
        if (sim.GetConsentStatus() != ConsentStatus::Required) return 1;
        if (!Warned(log, store)) return 2;
        std::shared_ptr<ConsentForm> form;
        sim.LoadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError>) { form = f; });
        world.Step(2);
        if (!form) return 1;
        form->Show([](std::optional<FormError>) {});
        sim.Press(ConsentButton::Consent);
        world.Step(2);
    }
    World again;
    const bool remembered = update(again).GetConsentStatus() == ConsentStatus::Obtained;
    return kept && !remembered ? 3 : 0;
}

int ReviewUnder(const fs::path& store, bool kept) {
    LogCapture log;
    auto launch = [&](World& world) {
        auto& sim = world.Service<ReviewSimulator>();
        sim.settings.latency = 0;
        sim.SetStorePath(store);
        auto request = sim.Request();
        world.Step(2);
        sim.Launch(request->GetResult());
        return &sim;
    };
    {
        World world;
        ReviewSimulator* sim = launch(world);
        if (!sim->cardShown()) return 1;
        if (!Warned(log, store)) return 2;
        sim->Press(ReviewButton::Star4);
        sim->Press(ReviewButton::Submit);
        world.Step(2);
    }
    World again;
    return kept && launch(again)->cardShown() ? 3 : 0;
}

}  // namespace

TEST(ServiceStores, AHostileStoreFileNeverStopsTheServiceAndAStrangeOneIsKeptAside) {
    struct Service {
        const char* name;
        int (*run)(const fs::path&, bool);
    };
    for (Service service : {Service{"consent", &ConsentUnder}, Service{"review", &ReviewUnder}}) {
        for (const Hostile& h : kHostile) {
            if (h.needsPermissions && geteuid() == 0) continue;
            testing_support::TempDir dir;
            const fs::path store = h.make(dir.path());
            const std::string what = std::string(service.name) + " store, " + h.what;
            auto code = testing_support::ExitCodeWithin(std::chrono::seconds(20),
                                                        [&] { _exit(service.run(store, h.keptAside)); });
            std::error_code ignored;  // so that the directory can be removed
            fs::permissions(dir.path() / "locked", fs::perms::owner_all, fs::perm_options::replace, ignored);
            ASSERT_TRUE(code) << what << ": the service never answered";
            EXPECT_EQ(*code, 0) << what << " (1: not asked, 2: nothing logged naming the path, 3: answer not kept; "
                                << "anything else: a crash)";
            int aside = 0;
            for (const auto& e : fs::directory_iterator(dir.path()))
                aside += e.path().filename().string().starts_with("store.damaged-");
            EXPECT_EQ(aside, h.keptAside ? 1 : 0) << what;
        }
    }
}
