/*
 * Runs small batches of drawing jobs through the art cache and tells, from the reported outcome
 * and from how many jobs ran, whether pictures were drawn or read from file. The fixture points
 * the cache at a folder of its own, and the tests damage the file written there. With bytes left
 * on file, reading a picture's pixels can itself load or redraw it, so the order of the checks
 * matters.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>

#include "content/art/kit/ArtCache.h"
#include "platform/core/Log.h"

namespace content::art {
namespace {

namespace fs = std::filesystem;

// Three jobs: two pictures of their own sizes and fields, and one that draws nothing.
struct Batch {
    // Jobs() hands out pointers to these and closures holding this, so a batch must stay in place
    // while its jobs, or pictures that may be redrawn on need, are in use.
    SpriteRef wide, tall, none;
    // Goes up whenever a job runs, the one returning nothing included: a full miss gives 3, a hit
    // 0.
    int drawn = 0;
    ArtJobs Jobs() {
        ArtJobs jobs;
        jobs.push_back({&wide, [this] {
                            ++drawn;
                            auto s = DrawSprite(12, 7, {"wide", 40, {0.25f, 0.75f}, {1, 2, 3, 4}}, [](cairo_t* cr) {
                                cairo_set_source_rgba(cr, 0.9, 0.3, 0.1, 0.6);
                                cairo_arc(cr, 6, 3.5, 3, 0, 6.3);
                                cairo_fill(cr);
                            });
                            // Set after drawing but inside the job, so a cached copy must carry it
                            // as well.
                            s->texture->filterMode = engine::FilterMode::Point;
                            return s;
                        }});
        jobs.push_back({&tall, [this] {
                            ++drawn;
                            return DrawSprite(5, 9, {"tall"}, [](cairo_t* cr) {
                                cairo_set_source_rgb(cr, 0.1, 0.8, 0.4);
                                cairo_paint(cr);
                            });
                        }});
        jobs.push_back({&none, [this] {
                            ++drawn;
                            return SpriteRef();
                        }});
        return jobs;
    }
};

// Calling pixels() brings in bytes still left on file. A null sprite ends this helper but not the
// calling test.
void ExpectSame(const SpriteRef& a, const SpriteRef& b) {
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name, b->name);
    EXPECT_EQ(a->texture->name, b->texture->name);
    EXPECT_EQ(a->texture->width(), b->texture->width());
    EXPECT_EQ(a->texture->height(), b->texture->height());
    EXPECT_EQ(a->texture->filterMode, b->texture->filterMode);
    EXPECT_TRUE(a->texture->pixels() == b->texture->pixels());
    EXPECT_EQ(a->pivot.x, b->pivot.x);
    EXPECT_EQ(a->pivot.y, b->pivot.y);
    EXPECT_EQ(a->pixelsPerUnit, b->pixelsPerUnit);
    EXPECT_EQ(a->border, b->border);
    EXPECT_EQ(a->rect.width, b->rect.width);
}

class ArtCacheTest : public ::testing::Test {
protected:
    ArtCacheTest() {
        engine::Log::SetStderr(false);
        // The process id keeps test programs running side by side out of each other's files. The
        // folder is not created here, which the last test relies on.
        folder = fs::temp_directory_path() / ("phonecase-art-cache-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        SetArtCacheFolder(folder);
    }
    ~ArtCacheTest() override {
        // The folder setting outlives the fixture, so it is cleared before the folder goes.
        SetArtCacheFolder({});
        fs::remove_all(folder);
    }
    std::string ReadFile() {
        std::ifstream in(folder / "test.art", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteFile(const std::string& bytes) {
        std::ofstream(folder / "test.art", std::ios::binary | std::ios::trunc) << bytes;
    }
    fs::path folder;
};

TEST_F(ArtCacheTest, AKeptBatchIsReadBackAsDrawnAndADamagedOrStaleFileIsDrawnAnew) {
    if (ArtCacheKey().empty()) GTEST_SKIP() << "no build identity in this program";
    Batch first;
    RunCachedJobs(first.Jobs(), "test");
    EXPECT_EQ(LastArtCacheOutcome(), ArtCacheOutcome::Miss);
    EXPECT_EQ(first.drawn, 3);
    ASSERT_TRUE(fs::exists(folder / "test.art"));

    Batch second;
    RunCachedJobs(second.Jobs(), "test");
    EXPECT_EQ(LastArtCacheOutcome(), ArtCacheOutcome::Hit);
    EXPECT_EQ(second.drawn, 0);
    ExpectSame(first.wide, second.wide);
    ExpectSame(first.tall, second.tall);
    EXPECT_FALSE(second.none);

    const std::string good = ReadFile();
    std::string stale = good;
    const size_t key = stale.find("build ");
    ASSERT_NE(key, std::string::npos);
    // "build " is six characters long, so key + 6 is the first character of the value after it.
    // Swapping it for another digit keeps the length and changes nothing else.
    stale[key + 6] = stale[key + 6] == '0' ? '1' : '0';
    struct Damage {
        const char* what;
        std::string bytes;
    };
    const std::vector<Damage> damages = {
        {"empty", ""},
        {"short", good.substr(0, good.size() / 2)},
        {"one byte of a picture flipped",
         [&] {
             std::string b = good;
             // XOR with a non-zero value changes the byte whatever it was, and the file keeps its
             // length.
             b[b.size() - 20] ^= 0x5a;
             return b;
         }()},
        {"one byte more", good + "x"},
        {"another build's", stale},
        {"not ours", std::string(good.size(), 'z')},
    };
    for (const Damage& d : damages) {
        // Overwrites the good file left by the round before, so damages do not add up.
        WriteFile(d.bytes);
        Batch again;
        RunCachedJobs(again.Jobs(), "test");
        EXPECT_EQ(LastArtCacheOutcome(), ArtCacheOutcome::Miss) << d.what;
        EXPECT_EQ(again.drawn, 3) << d.what;
        ExpectSame(first.wide, again.wide);
        // Byte equality also requires that writing the same pictures twice gives the same file.
        EXPECT_EQ(ReadFile(), good) << d.what << ": written anew";
    }

    // A batch of another length does not take a file of three pictures.
    Batch longer;
    // The loop left a good file of three pictures, so the fourth job is the one difference.
    ArtJobs jobs = longer.Jobs();
    SpriteRef extra;
    jobs.push_back({&extra, [] { return DrawSprite(3, 3, {"extra"}, [](cairo_t*) {}); }});
    RunCachedJobs(jobs, "test");
    EXPECT_EQ(LastArtCacheOutcome(), ArtCacheOutcome::Miss);
    EXPECT_TRUE(extra);
}

TEST_F(ArtCacheTest, PicturesLeftOnFileAreReadOnFirstNeedAndDrawnAgainWhenTheFileChanged) {
    if (ArtCacheKey().empty()) GTEST_SKIP() << "no build identity in this program";
    Batch reference;
    RunJobs(reference.Jobs());

    // Drawn, written, and their bytes let go; then read back from the file.
    Batch drawn;
    RunCachedJobs(drawn.Jobs(), "test", /*bytesInFile=*/true);
    ASSERT_EQ(LastArtCacheOutcome(), ArtCacheOutcome::Miss);
    EXPECT_TRUE(drawn.wide->texture->bytesElsewhere());
    // The comparison is what loads the bytes, hence the opposite checks before and after it.
    ExpectSame(reference.wide, drawn.wide);
    EXPECT_FALSE(drawn.wide->texture->bytesElsewhere());

    Batch kept;
    RunCachedJobs(kept.Jobs(), "test", /*bytesInFile=*/true);
    ASSERT_EQ(LastArtCacheOutcome(), ArtCacheOutcome::Hit);
    EXPECT_EQ(kept.drawn, 0);
    EXPECT_TRUE(kept.tall->texture->bytesElsewhere());
    // The file damaged after it was read: the picture is drawn again on
    // need, and the file goes, so the next start writes it anew.
    std::string bytes = ReadFile();
    bytes[bytes.size() - 20] ^= 0x5a;
    WriteFile(bytes);
    ExpectSame(reference.tall, kept.tall);
    // Only tall was needed so far, so one job ran; wide still has its bytes elsewhere.
    EXPECT_EQ(kept.drawn, 1);
    EXPECT_FALSE(fs::exists(folder / "test.art"));
    // The file is gone by now, so wide comes from its job too and the count reaches 2.
    ExpectSame(reference.wide, kept.wide);
    EXPECT_EQ(kept.drawn, 2);
    Batch next;
    RunCachedJobs(next.Jobs(), "test", /*bytesInFile=*/true);
    EXPECT_EQ(LastArtCacheOutcome(), ArtCacheOutcome::Miss);
}

TEST_F(ArtCacheTest, WithoutAFolderNothingIsKept) {
    // Undoes the fixture's setting; the outcome is Off, not Miss, and the jobs still run.
    SetArtCacheFolder({});
    Batch b;
    RunCachedJobs(b.Jobs(), "test");
    EXPECT_EQ(LastArtCacheOutcome(), ArtCacheOutcome::Off);
    EXPECT_EQ(b.drawn, 3);
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
}  // namespace content::art
