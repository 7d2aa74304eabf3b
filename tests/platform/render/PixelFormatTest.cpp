#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/render/PixelFormat.h"

namespace engine::test {
namespace {

using pixel::RowPath;

std::vector<RowPath> AvailablePaths() {
    std::vector<RowPath> paths;
    for (RowPath p : {RowPath::Scalar, RowPath::Sse2, RowPath::Avx2})
        if (pixel::RowPathAvailable(p)) paths.push_back(p);
    return paths;
}

std::string Name(RowPath p) {
    switch (p) {
        case RowPath::Scalar: return "scalar";
        case RowPath::Sse2: return "sse2";
        case RowPath::Avx2: return "avx2";
    }
    return "?";
}

// Pixel by pixel, the definition every path must match.
std::vector<uint32_t> Reference(const std::vector<uint8_t>& rgba) {
    std::vector<uint32_t> out(rgba.size() / 4);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = pixel::Premultiply(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]);
    return out;
}

// Random colours; alpha 0 and 255 both in runs (the vector paths' shortcuts)
// and scattered among other values.
std::vector<uint8_t> RandomPixels(size_t count, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> p(count * 4);
    for (uint8_t& b : p) b = uint8_t(rng());
    for (size_t i = 0; i < count; ++i) {
        const size_t block = i / 16;
        uint8_t& a = p[i * 4 + 3];
        if (block % 4 == 1) a = 255;
        else if (block % 4 == 2)
            a = 0;
        else if (rng() % 5 == 0)
            a = rng() % 2 ? 255 : 0;
    }
    return p;
}

TEST(PixelFormat, PremultiplyRoundsToTheNearestForEveryByteAndAlpha) {
    for (uint32_t c = 0; c < 256; ++c)
        for (uint32_t a = 0; a < 256; ++a) ASSERT_EQ(pixel::MulDiv255(c, a), (2 * c * a + 255) / 510) << c << " " << a;
}

// Every colour byte against every alpha, in all three channels, through each
// path.
TEST(PixelFormat, EveryPathGivesTheScalarWordsForEveryByteAndAlpha) {
    std::vector<uint8_t> all;
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) all.insert(all.end(), {uint8_t(c), uint8_t(255 - c), uint8_t(c * 7), uint8_t(a)});
    const std::vector<uint32_t> expected = Reference(all);
    for (RowPath path : AvailablePaths()) {
        std::vector<uint32_t> out(expected.size());
        pixel::PremultiplyRow(path, {.rgba = all.data(), .out = out.data(), .count = out.size()});
        EXPECT_EQ(out, expected) << Name(path);
    }
}

// Row lengths around the vector widths exercise the tails; each form (plain,
// with a copy, only changes) must give the same words and copy.
TEST(PixelFormat, EveryPathAndFormMatchesTheReferenceOnRandomRows) {
    for (RowPath path : AvailablePaths()) {
        for (size_t count : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 1027}) {
            const std::vector<uint8_t> old = RandomPixels(count, 7), now = RandomPixels(count, uint32_t(count));
            const std::vector<uint32_t> expected = Reference(now);
            const std::string what = Name(path) + " count " + std::to_string(count);

            std::vector<uint32_t> plain(count, 0xDEADBEEF);
            pixel::PremultiplyRow(path, {.rgba = now.data(), .out = plain.data(), .count = count});
            EXPECT_EQ(plain, expected) << what;

            std::vector<uint32_t> copied(count);
            std::vector<uint8_t> copy(count * 4);
            pixel::PremultiplyRow(path,
                                  {.rgba = now.data(), .out = copied.data(), .count = count, .copy = copy.data()});
            EXPECT_EQ(copied, expected) << what;
            EXPECT_EQ(copy, now) << what;

            std::vector<uint32_t> changed = Reference(old);
            std::vector<uint8_t> kept = old;
            pixel::PremultiplyRow(
                path,
                {.rgba = now.data(), .out = changed.data(), .count = count, .copy = kept.data(), .changesOnly = true});
            EXPECT_EQ(changed, expected) << what;
            EXPECT_EQ(kept, now) << what;
        }
    }
}

// Only changes: words of pixels whose bytes did not change are not written,
// which is what keeps an upload of a small change cheap. A marker word where
// the bytes are equal shows it.
TEST(PixelFormat, OnlyChangesLeavesTheWordsOfUnchangedPixelsAlone) {
    constexpr size_t kCount = 300;
    constexpr uint32_t kMarker = 0x12345678;
    const std::vector<uint8_t> old = RandomPixels(kCount, 3);
    std::vector<uint8_t> now = old;
    for (size_t i : {0, 150, 299}) now[i * 4] ^= 0xFF;
    for (RowPath path : AvailablePaths()) {
        std::vector<uint32_t> out(kCount, kMarker);
        std::vector<uint8_t> kept = old;
        pixel::PremultiplyRow(
            path, {.rgba = now.data(), .out = out.data(), .count = kCount, .copy = kept.data(), .changesOnly = true});
        const std::vector<uint32_t> expected = Reference(now);
        EXPECT_EQ(out[0], expected[0]) << Name(path);
        EXPECT_EQ(out[150], expected[150]) << Name(path);
        EXPECT_EQ(out[299], expected[299]) << Name(path);
        // The steps holding no change (widest step 16 pixels) keep the marker.
        EXPECT_EQ(out[40], kMarker) << Name(path);
        EXPECT_EQ(out[200], kMarker) << Name(path);
        EXPECT_EQ(kept, now) << Name(path);
    }
}

}  // namespace
}  // namespace engine::test
