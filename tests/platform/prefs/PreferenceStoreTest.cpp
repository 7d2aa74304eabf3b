/*
 * Checks that a preference store keeps integers and text from one store object to the next, and
 * that a file it cannot accept is neither loaded nor overwritten. The constructor loads the file,
 * setters change memory and Save writes, so tests reload by building a second store on the same
 * directory. Damage cases alter the text from ValidFile and look for defaults, a warning and a
 * renamed copy. A LogCapture has to exist before the store whose loading it should record. Loads
 * that might hang run through ExitCodeWithin and report by exit code.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <set>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/platform/prefs/PrefsFixtures.h"
#include "tests/support/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PreferenceStore;
using engine::PrefKind;
using namespace prefs_test;

TEST(PreferenceStore, FreshStoreReadsDefaultsAndKindsStaySeparate) {
    testing_support::TempDir dir;
    PreferenceStore store(dir.path());
    EXPECT_EQ(store.GetInt("CoinsEarned"), 0);
    EXPECT_EQ(store.GetInt("CoinsEarned", 7), 7);
    EXPECT_EQ(store.GetString("LastRewardTime"), "");
    EXPECT_EQ(store.GetString("LastRewardTime", "never"), "never");
    EXPECT_FALSE(store.HasKey("CoinsEarned"));
    EXPECT_FALSE(std::filesystem::exists(store.filePath())) << "reading alone writes nothing";

    store.SetInt("n", 5);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetString("n", "d"), "d") << "an integer key does not read as text";
    EXPECT_EQ(store.GetInt("s", -1), -1) << "a text key does not read as an integer";
    EXPECT_EQ(store.KindOf("n"), PrefKind::Int);
    EXPECT_EQ(store.KindOf("s"), PrefKind::String);
    // A key holds one value of one kind: storing text replaces the integer, so GetInt falls back
    // to its default of 0.
    store.SetString("n", "now text");
    EXPECT_EQ(store.GetString("n"), "now text");
    EXPECT_EQ(store.GetInt("n"), 0);

    store.DeleteKey("n");
    EXPECT_FALSE(store.HasKey("n"));
    EXPECT_TRUE(store.HasKey("s"));
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
}

TEST(PreferenceStore, SaveWritesOnlyChangesAndReloads) {
    testing_support::TempDir dir;
    {
        PreferenceStore store(dir.path());
        store.SetInt("CoinsEarned", 500);
        // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an
        // int and so cannot be negated as one.
        store.SetInt("Negative", -2147483647 - 1);
        store.SetString("LastRewardTime", "2026-01-02T10:00:00.0000000+01:00");
        EXPECT_TRUE(store.hasUnsavedChanges());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.hasUnsavedChanges());
        store.SetInt("CoinsEarned", 500);
        EXPECT_FALSE(store.hasUnsavedChanges()) << "setting the same value is no change";
        store.SetInt("NeverSaved", 1);  // dropped: a store alone writes only on Save
    }
    PreferenceStore again(dir.path());
    EXPECT_EQ(again.GetInt("CoinsEarned"), 500);
    EXPECT_EQ(again.GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(again.GetString("LastRewardTime"), "2026-01-02T10:00:00.0000000+01:00");
    EXPECT_FALSE(again.HasKey("NeverSaved"));

    again.DeleteKey("CoinsEarned");
    ASSERT_TRUE(again.Save());
    EXPECT_FALSE(PreferenceStore(dir.path()).HasKey("CoinsEarned")) << "a deletion is saved too";
}

// Keys and values that must come back byte for byte, and stay on one line.
TEST(PreferenceStore, AnyBytesRoundTrip) {
    // Strings with embedded zero bytes are given a length, since building from a plain literal
    // would stop at the first zero.
    const std::vector<std::string> nasty = {
        "",
        " ",
        "two words",
        " leading and trailing ",
        "line\nbreak",
        "\r\n",
        "tab\there",
        "key=value",
        "back\\slash",
        "\\x41 is not an escape of mine",
        "\\",
        std::string("nul\0byte", 8),
        std::string(3, '\0'),
        "caf\xC3\xA9 \xF0\x9F\x8E\xA8",  // valid UTF-8
        "\xFF\xFE",                      // never UTF-8
        "\xC3",                          // a cut sequence
        "\xC0\xAF",                      // overlong
        "\xED\xA0\x80",                  // a surrogate
        "\xF4\x90\x80\x80",              // above U+10FFFF
        "\x7F\x01\x1B[0m",
        "int x 1\nend 0 00000000",  // looks like lines of the file
    };
    testing_support::TempDir dir;
    {
        PreferenceStore store(dir.path());
        for (size_t i = 0; i < nasty.size(); ++i) {
            // Each string serves as a key here and as the value of the one before it; the last key
            // wraps round to the first string, the empty one.
            store.SetString(nasty[i], nasty[(i + 1) % nasty.size()]);
            store.SetInt("int " + nasty[i], static_cast<int>(i));
        }
        ASSERT_TRUE(store.Save());
    }
    std::string text = ReadBytes(dir.path() / PreferenceStore::kFileName);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(2 * nasty.size() + 2))
        << "one line per entry plus header and end line";
    EXPECT_NE(text.find("caf\xC3\xA9"), std::string::npos) << "valid UTF-8 stays readable";

    PreferenceStore loaded(dir.path());
    ASSERT_EQ(loaded.Keys().size(), 2 * nasty.size());
    for (size_t i = 0; i < nasty.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(loaded.GetString(nasty[i]), nasty[(i + 1) % nasty.size()]);
        EXPECT_EQ(loaded.GetInt("int " + nasty[i]), static_cast<int>(i));
    }
}

namespace {
// Damage cases search this text for parts such as 1200 or LastRewardTime, so changing these
// entries means changing those searches as well.
std::string ValidFile() {
    testing_support::TempDir dir;
    PreferenceStore store(dir.path());
    store.SetInt("CoinsEarned", 1200);
    store.SetInt("Sound", 1);
    store.SetString("LastRewardTime", "2026-01-02T10:00:00");
    store.Save();
    return ReadBytes(store.filePath());
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    // Replaces the first match only. If the searched text is absent, find gives npos and replace
    // throws std::out_of_range, so a case cannot run on a file left undamaged by mistake.
    s.replace(s.find(from), from.size(), to);
    return s;
}

// A damaged file: defaults, a warning, the file kept aside byte for byte, and
// the next save writing a good file without touching the kept copy.
void ExpectSetAside(const std::string& damaged, const std::string& what) {
    SCOPED_TRACE(what);
    testing_support::TempDir dir;
    const auto file = dir.path() / PreferenceStore::kFileName;
    WriteBytes(file, damaged);
    LogCapture log;
    PreferenceStore store(dir.path());
    EXPECT_FALSE(store.HasKey("CoinsEarned"));
    EXPECT_TRUE(store.Keys().empty());
    ASSERT_TRUE(CountLogged(log, LogLevel::Warning, "damaged") > 0);

    auto kept = FilesStartingWith(dir.path(), "prefs.txt.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), damaged);
    EXPECT_FALSE(std::filesystem::exists(file));

    store.SetInt("CoinsEarned", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("CoinsEarned"), 5);
    EXPECT_EQ(ReadBytes(kept[0]), damaged);
}
}  // namespace

TEST(PreferenceStore, DamagedFileIsKeptAsideAndStoreStartsFromDefaults) {
    const std::string good = ValidFile();
    struct Case {
        const char* what;
        std::string text;
    };
    // Changing 1200 to 9200 leaves a well-formed integer, so that case is caught only by a check
    // that goes beyond parsing the line. 99999999999 is all digits too, but exceeds the 32-bit
    // maximum of 2147483647.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"missing header", good.substr(good.find('\n') + 1)},
        {"other version", Replace(good, "phonecase-prefs 1", "phonecase-prefs 9")},
        {"unknown kind", Replace(good, "int Sound", "flt Sound")},
        {"bad integer", Replace(good, "1200", "12x0")},
        {"integer too big", Replace(good, "1200", "99999999999")},
        {"bad escape", Replace(good, "LastRewardTime", "Last\\qRewardTime")},
        {"cut escape", Replace(good, "LastRewardTime", "LastRewardTime\\x4")},
        {"raw control byte", Replace(good, "LastRewardTime", "Last\tRewardTime")},
        {"value changed on disk", Replace(good, "1200", "9200")},
        {"missing end line", good.substr(0, good.rfind("end "))},
        {"text after the end", good + "int Extra 1\n"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
    };
    for (const Case& c : cases) ExpectSetAside(c.text, c.what);
}

TEST(PreferenceStore, EveryCutOfAGoodFileIsRecognised) {
    const std::string good = ValidFile();
    testing_support::TempDir dir;
    const auto file = dir.path() / PreferenceStore::kFileName;
    // Runs from an empty file to one short of just its last byte, the line break of the end line;
    // even that counts as damage.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        WriteBytes(file, good.substr(0, cut));
        LogCapture log;
        PreferenceStore store(dir.path());
        EXPECT_TRUE(CountLogged(log, LogLevel::Warning, "damaged") > 0) << "cut at " << cut;
        EXPECT_TRUE(store.Keys().empty());
        for (const auto& p : FilesStartingWith(dir.path(), "prefs.txt.damaged-")) std::filesystem::remove(p);
    }
}

TEST(PreferenceStore, TwoDamagedFilesInOneSecondKeepBothCopies) {
    testing_support::TempDir dir;
    const auto file = dir.path() / PreferenceStore::kFileName;
    LogCapture log;
    WriteBytes(file, "first");
    // Loads back to back usually fall in the same second, so the second kept copy needs a
    // different name; taking the first one's would lose its bytes.
    PreferenceStore a(dir.path());
    WriteBytes(file, "second");
    PreferenceStore b(dir.path());
    auto kept = FilesStartingWith(dir.path(), "prefs.txt.damaged-");
    ASSERT_EQ(kept.size(), 2u);
    std::set<std::string> contents{ReadBytes(kept[0]), ReadBytes(kept[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"first", "second"}));
}

TEST(PreferenceStore, UnwritableDirectoryFailsLoudlyAndKeepsChanges) {
    testing_support::TempDir dir;
    WriteBytes(dir.path() / "blocker", "a file where the directory should be");
    LogCapture log;
    // The store's directory would have to lie below a regular file, so it cannot be created,
    // whatever the user's permissions.
    PreferenceStore store(dir.path() / "blocker");
    store.SetInt("CoinsEarned", 10);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(CountLogged(log, LogLevel::Error, "Preferences could not be saved"), 1)
        << "one error line, not one per attempt";
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_EQ(store.GetInt("CoinsEarned"), 10);
}

TEST(PreferenceStore, UnreadableFileIsNeverOverwritten) {
    testing_support::TempDir dir;
    // A directory where the file should be: it cannot be read as a file.
    std::filesystem::create_directory(dir.path() / PreferenceStore::kFileName);
    // Reading this back through the same path shows that the directory was neither emptied,
    // replaced nor moved aside.
    WriteBytes(dir.path() / PreferenceStore::kFileName / "inside", "keep me");
    LogCapture log;
    PreferenceStore store(dir.path());
    EXPECT_TRUE(CountLogged(log, LogLevel::Error, "could not be read") > 0);
    store.SetInt("CoinsEarned", 10);
    // Saving now would replace contents the store never got to see, so it is refused.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadBytes(dir.path() / PreferenceStore::kFileName / "inside"), "keep me");
}

// The kept-aside name is longer than the file's own: under a directory whose
// path is near the system's limit it cannot exist, and the store must give up
// on moving the file instead of looking for a free name forever.
TEST(PreferenceStore, DamagedFileWhoseAsideNameIsTooLongIsLeftWithAnError) {
    testing_support::TempDir dir;
    // Builds a path of exactly 4070 bytes from names of at most 200, under the usual limit of 255
    // for one name. Each turn adds 201 with the slash: from a 20-byte directory, 20 turns give
    // 4040, and the last name takes 29 plus a slash. With "/prefs.txt.damaged-" added the path is
    // already 4089, close to Linux's 4096, which includes the ending zero.
    std::filesystem::path deep = dir.path();
    while (deep.string().size() < 4070 - 201) deep /= std::string(200, 'd');
    deep /= std::string(4070 - deep.string().size() - 1, 'e');
    ASSERT_EQ(deep.string().size(), 4070u);
    std::filesystem::create_directories(deep);
    WriteBytes(deep / PreferenceStore::kFileName, "damaged");

    // The lambda ends in _exit, so it has to run in a process of its own; failed expectations
    // there would not reach this test, and the outcome travels in the exit code instead. An empty
    // result means the time ran out.
    auto code = ExitCodeWithin(std::chrono::seconds(10), [&] {
        LogCapture log;
        PreferenceStore store(deep);
        store.SetInt("CoinsEarned", 10);
        bool refused = !store.Save();
        _exit(CountLogged(log, LogLevel::Error, "could not be moved aside") == 1 && refused ? 0 : 1);
    });
    ASSERT_TRUE(code) << "loading never finished";
    EXPECT_EQ(*code, 0) << "expected one error line and no save over the damaged file";
    EXPECT_EQ(ReadBytes(deep / PreferenceStore::kFileName), "damaged");
}

// What sits under the file's name may be no file at all, or one far bigger
// than any store: loading must neither block nor read without end. Each is
// kept aside like a damaged file.
TEST(PreferenceStore, NoRegularFileOrAnOversizedOneIsKeptAside) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        // The type expected under the new name: what was found is renamed as it is, not copied.
        fs::file_type keptAs;
    };
    // Opening a FIFO to read normally blocks until something opens it for writing, and /dev/zero
    // never reaches an end. The third file is well formed, but its one value is already
    // kMaxFileBytes long, so the key and header push it past the limit.
    const Case cases[] = {
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         fs::file_type::symlink},
        {"a whole store larger than the limit",
         [](const fs::path& f) {
             engine::PrefMap big{{"big", std::string(PreferenceStore::kMaxFileBytes, 'a')}};
             WriteBytes(f, engine::PrefsFile::Encode(big));
         },
         fs::file_type::regular},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        const fs::path file = dir.path() / PreferenceStore::kFileName;
        c.make(file);
        auto code = ExitCodeWithin(std::chrono::seconds(10), [&] {
            LogCapture log;
            PreferenceStore store(dir.path());
            _exit(store.Keys().empty() && CountLogged(log, LogLevel::Warning, "damaged") == 1 ? 0 : 1);
        });
        ASSERT_TRUE(code) << c.what << ": loading never finished";
        EXPECT_EQ(*code, 0) << c.what << ": expected defaults and one warning";
        // symlink_status looks at the name itself; plain exists would follow a link and ask about
        // its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << c.what;
        auto kept = FilesStartingWith(dir.path(), "prefs.txt.damaged-");
        ASSERT_EQ(kept.size(), 1u) << c.what;
        EXPECT_EQ(fs::symlink_status(kept[0]).type(), c.keptAs) << c.what;
    }
}

// The writer keeps to the reader's limit: a store that would not load again
// is not saved, and the file on disk stays as it was.
TEST(PreferenceStore, StoreTooLargeToLoadAgainIsNotSaved) {
    testing_support::TempDir dir;
    PreferenceStore store(dir.path());
    store.SetInt("CoinsEarned", 5);
    ASSERT_TRUE(store.Save());
    const std::string before = ReadBytes(store.filePath());

    LogCapture log;
    // The value alone is as long as the file may be, so the encoded store cannot fit.
    store.SetString("big", std::string(PreferenceStore::kMaxFileBytes, 'a'));
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(CountLogged(log, LogLevel::Error, "Preferences could not be saved"), 1);
    EXPECT_TRUE(ReadBytes(store.filePath()) == before) << "the file on disk was changed";
    // Without the big value the store fits again, and the earlier refusal does not block this
    // save.
    store.DeleteKey("big");
    store.SetInt("CoinsEarned", 6);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("CoinsEarned"), 6);
}

// The writer never replaces a link, so a store reached through one keeps
// its values, the link is kept aside (its target untouched) and saves go to
// a file of the store's own.
TEST(PreferenceStore, AStoreReachedThroughALinkKeepsItsValuesAndIsSavedInAFileOfItsOwn) {
    namespace fs = std::filesystem;
    testing_support::TempDir dir;
    const fs::path real = dir.path() / "elsewhere.txt";
    WriteBytes(real, engine::PrefsFile::Encode({{"CoinsEarned", int32_t{700}}}));
    const std::string before = ReadBytes(real);
    fs::create_symlink(real, dir.path() / PreferenceStore::kFileName);
    {
        LogCapture log;
        PreferenceStore store(dir.path());
        // The load follows the link, so the value comes from elsewhere.txt.
        EXPECT_EQ(store.GetInt("CoinsEarned"), 700);
        EXPECT_EQ(CountLogged(log, LogLevel::Warning, "symbolic link"), 1);
        store.SetInt("CoinsEarned", 900);
        ASSERT_TRUE(store.Save());
    }
    // Plain status would follow a link and report its target, so a link left in place would pass
    // as a regular file.
    EXPECT_EQ(fs::symlink_status(dir.path() / PreferenceStore::kFileName).type(), fs::file_type::regular);
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("CoinsEarned"), 900);
    EXPECT_EQ(ReadBytes(real), before);
    EXPECT_EQ(FilesStartingWith(dir.path(), "prefs.txt.damaged-").size(), 1u);
}
