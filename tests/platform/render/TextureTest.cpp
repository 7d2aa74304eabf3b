#include <gtest/gtest.h>

#include <functional>

#include <random>

#include <pixman.h>

#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/PixelFormat.h"
#include "platform/render/PixmanImage.h"
#include "platform/render/Sprite.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

// The drawn image's words, top row first.
std::vector<uint32_t> ImageWords(pixman_image_t* image) {
    const int w = pixman_image_get_width(image), h = pixman_image_get_height(image);
    const int stride = pixman_image_get_stride(image);
    const auto* base = reinterpret_cast<const uint8_t*>(pixman_image_get_data(image));
    std::vector<uint32_t> words;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(base + size_t(y) * stride);
        words.insert(words.end(), row, row + w);
    }
    return words;
}

// What the image must hold for straight bytes: premultiplied, rows flipped.
std::vector<uint32_t> Expected(const std::vector<uint8_t>& bytes, int w, int h) {
    std::vector<uint32_t> words(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &bytes[(size_t(y) * w + x) * 4];
            words[size_t(h - 1 - y) * w + x] = pixel::Premultiply(p[0], p[1], p[2], p[3]);
        }
    return words;
}

std::vector<uint8_t> Noise(size_t bytes, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> p(bytes);
    for (uint8_t& b : p) b = uint8_t(rng());
    return p;
}

TEST(Texture, ReadsClampToTheEdgeAndBadWritesChangeNothing) {
    Texture t(2, 2);
    t.SetPixel(1, 1, {9, 8, 7, 6});
    EXPECT_EQ(t.GetPixel(5, 9), (Color32{9, 8, 7, 6}));  // clamped to (1, 1)
    EXPECT_EQ(t.pixels()[(1 + 1 * 2) * 4], 9);           // row 1 is the upper row, bytes in r, g, b, a order

    LogCapture log;
    t.SetPixel(2, 0, {1, 1, 1, 1});
    std::vector<uint8_t> shortData(15, 255);
    EXPECT_FALSE(t.LoadRawTextureData(shortData));
    t.SetPixels32(std::vector<Color32>(3));
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(t.GetPixels32(), (std::vector<Color32>{{}, {}, {}, {9, 8, 7, 6}}));
}

TEST(Texture, ApplyPremultipliesAndFlipsTheRows) {
    constexpr int kW = 37, kH = 5;  // a width that leaves a tail after every vector step
    Texture t(kW, kH);
    t.LoadRawTextureData(Noise(size_t(kW) * kH * 4, 1));
    t.SetPixel(0, 0, {200, 100, 50, 128});
    t.Apply();
    const std::vector<uint32_t> words = ImageWords(t.image());
    EXPECT_EQ(words, Expected(t.pixels(), kW, kH));
    EXPECT_EQ(words[size_t(kH - 1) * kW], 0x80643219u) << "the bottom-left pixel is the image's last row";
}

// The one-sweep loads leave the bytes and the image exactly as
// LoadRawTextureData and Apply do, on a run of uploads: noise, a small edit,
// nothing changed, edits made on the texture in between.
TEST(Texture, LoadsThatApplyMatchLoadingThenApplying) {
    constexpr int kW = 70, kH = 9;
    constexpr size_t kBytes = size_t(kW) * kH * 4;
    for (bool changes : {false, true}) {
        Texture t(kW, kH);
        auto load = [&](const std::vector<uint8_t>& data) {
            const uint64_t before = t.version();
            EXPECT_TRUE(changes ? t.LoadRawTextureDataAndApplyChanges(data) : t.LoadRawTextureDataAndApply(data));
            EXPECT_NE(t.version(), before);
            EXPECT_EQ(std::as_const(t).pixels(), data);
            EXPECT_EQ(ImageWords(t.image()), Expected(data, kW, kH)) << (changes ? "changes" : "whole");
        };
        std::vector<uint8_t> picture = Noise(kBytes, 2);
        load(picture);
        picture[5 * 4 + 3] = 0;  // one alpha
        picture[kBytes - 1] ^= 0x55;
        load(picture);
        load(picture);

        // Edits on the texture that were never applied: the next load must
        // draw the loaded value there even though the bytes already match.
        const Color32 edit{1, 2, 3, 4};
        t.SetPixel(3, 3, edit);
        std::copy_n(&edit.r, 4, &picture[(3 + 3 * kW) * 4]);
        load(picture);
        t.pixels()[0] = 99;
        picture[0] = 99;
        load(picture);
    }
}

TEST(Texture, LoadsThatApplyRefuseAWrongLengthAndChangeNothing) {
    Texture t(4, 4);
    t.Apply();
    const uint64_t version = t.version();
    LogCapture log;
    std::vector<uint8_t> shortData(63, 255);
    EXPECT_FALSE(t.LoadRawTextureDataAndApply(shortData));
    EXPECT_FALSE(t.LoadRawTextureDataAndApplyChanges(shortData));
    EXPECT_FALSE(t.LoadRawTextureDataAndApplyChanges(nullptr, 64));
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(t.version(), version);
    EXPECT_EQ(std::as_const(t).pixels(), std::vector<uint8_t>(64, 0));
}

// While a recorded frame holds the image, an upload of changes goes to a new
// image, which must be whole; the frame keeps the picture it recorded.
TEST(Texture, AnUploadOfChangesDuringRecordingWritesAWholeNewImage) {
    constexpr int kW = 20, kH = 6;
    Texture t(kW, kH);
    std::vector<uint8_t> first = Noise(size_t(kW) * kH * 4, 3);
    t.LoadRawTextureDataAndApplyChanges(first);
    pix::Image recorded(pixman_image_ref(t.image()));
    Texture::BeginRecording();
    t.MarkRecorded();
    std::vector<uint8_t> second = first;
    second[40] ^= 0xFF;
    t.LoadRawTextureDataAndApplyChanges(second);
    Texture::EndRecording();

    EXPECT_NE(t.image(), recorded.get());
    EXPECT_EQ(ImageWords(t.image()), Expected(second, kW, kH));
    EXPECT_EQ(ImageWords(recorded.get()), Expected(first, kW, kH));
}

TEST(Texture, BilinearReadsBlendNeighbouringTexels) {
    Texture t(2, 1);
    t.SetPixel(0, 0, {0, 0, 0, 255});
    t.SetPixel(1, 0, {255, 255, 255, 255});
    EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-3f);
    EXPECT_NEAR(t.GetPixelBilinear(0.0f, 0.5f).r, 0.0f, 1e-3f);  // clamped at the edge
}

TEST(Sprite, ARectOutsideItsTextureIsClampedWithAWarning) {
    LogCapture log;
    auto s = Sprite::Create(Texture::Create(10, 10), {5, 5, 10, 10});
    EXPECT_EQ(s->rect, (Rect{5, 5, 5, 5}));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(Sprite::Create(Texture::Create(64, 32))->size(), (Vector2{0.64f, 0.32f}));
}

TEST(Mesh, QuadReportsTextureCoordinatesInsideAndNothingOutside) {
    auto quad = Mesh::Quad();
    struct Case {
        Vector2 local;
        std::optional<Vector2> uv;
    };
    const Case cases[] = {
        {{0, 0}, Vector2{0.5f, 0.5f}},
        {{-0.5f, -0.5f}, Vector2{0, 0}},
        {{0.25f, 0.4f}, Vector2{0.75f, 0.9f}},
        {{0.6f, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto uv = quad->UVAt(c.local);
        ASSERT_EQ(uv.has_value(), c.uv.has_value());
        if (uv) {
            EXPECT_NEAR(uv->x, c.uv->x, 1e-5f);
            EXPECT_NEAR(uv->y, c.uv->y, 1e-5f);
        }
    }
}

TEST(Texture, BytesKeptElsewhereComeInOnceOnFirstNeed) {
    int fills = 0;
    auto fill = [&fills](std::vector<uint8_t>& bytes) {
        ++fills;
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7);
    };
    // Every way in brings the bytes, once: reads, the drawn image, a copy.
    using Use = std::function<void(Texture&)>;
    const std::vector<std::pair<const char*, Use>> uses = {
        {"GetPixel",
         [](Texture& t) {
             EXPECT_EQ(t.GetPixel(1, 0), (Color32{28, 35, 42, 49}));
         }},
        {"pixels", [](Texture& t) { EXPECT_EQ(t.pixels().size(), 3u * 2 * 4); }},
        {"image", [](Texture& t) { EXPECT_NE(t.image(), nullptr); }},
        {"copy",
         [](Texture& t) {
             EXPECT_EQ(Texture(t).GetPixel(2, 1), (Color32{140, 147, 154, 161}));
         }},
    };
    for (const auto& [what, use] : uses) {
        fills = 0;
        auto t = Texture::WithBytesElsewhere(3, 2, fill, "kept");
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->bytesElsewhere()) << what;
        EXPECT_EQ(fills, 0) << what;
        use(*t);
        use(*t);
        EXPECT_EQ(fills, 1) << what;
        EXPECT_FALSE(t->bytesElsewhere()) << what;
    }
    // A texture let go of its bytes gets them back the same way; a shown one keeps them.
    auto t = Texture::Create(3, 2, "drawn");
    t->KeepBytesElsewhere(fill);
    EXPECT_EQ(t->GetPixel(0, 0), (Color32{0, 7, 14, 21}));
    t->Apply();
    t->KeepBytesElsewhere(fill);
    EXPECT_FALSE(t->bytesElsewhere());
}

}  // namespace
}  // namespace engine::test
