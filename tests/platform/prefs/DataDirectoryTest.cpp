/*
 * Checks that the data directory is taken from an absolute XDG_DATA_HOME and otherwise from HOME,
 * setting both variables for each case and putting them back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/prefs/DataDirectory.h"

namespace {
// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied before the change, since setenv may invalidate the pointer getenv returned; an
        // empty optional means the variable was unset, which differs from being set to "".
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Not copied, so the name must outlive the object; the literals here do.
    const char* name_;
    std::optional<std::string> old_;
};
}  // namespace

TEST(DataDirectory, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/player", "/data/xdg/phonecase"},
        {nullptr, "/home/player", "/home/player/.local/share/phonecase"},
        {"", "/home/player", "/home/player/.local/share/phonecase"},
        {"relative/dir", "/home/player", "/home/player/.local/share/phonecase"},
    };
    for (const Case& c : cases) {
        EnvVar xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(engine::DataDirectory::Default(), std::filesystem::path(c.expected))
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
    }
}
