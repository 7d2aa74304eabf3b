/*
 * Checks the circle stamp and eraser against ReferenceCircle, a plain cell loop whose result
 * counts as correct. A test builds a TestPicture, takes a PaintSurface from it, stamps or erases
 * through that surface and then compares the picture's bytes with an expected copy. The early
 * tests pin down the brush shape, its clipping and the choice of target alpha. The later ones
 * drive the table-based stamp and the individual run writers, and also compare the returned change
 * in transparent pixels with a recount. Expected pictures and counts have to be taken before the
 * stamp, because it changes the picture in place.
 */
#include "canvas/CircleStamp.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "canvas/LineWalk.h"
#include "tests/canvas/StampTestSupport.h"

namespace {

using Cell = std::pair<int, int>;

// Expands the half-open runs into single cells, so x1 itself is not part of a run. A set would
// silently swallow a cell covered by two runs; the check on insert's result turns such an overlap
// into a failure.
std::set<Cell> FastCells(const CircleBrush& b, int x, int y, int w, int h) {
    std::set<Cell> out;
    ForEachCircleRun(b, x, y, w, h, [&](CircleRun r) {
        for (int px = r.x0; px < r.x1; ++px) EXPECT_TRUE(out.insert({px, r.y}).second) << "visited twice";
    });
    return out;
}

// Collects the plain loop's cells under the same clipping size, so that both sets can be compared
// directly whatever order the cells were visited in.
std::set<Cell> ReferenceCells(const CircleBrush& b, int x, int y, int w, int h) {
    std::set<Cell> out;
    ReferenceCircle(b, x, y, w, h, [&](int px, int py) { out.insert({px, py}); });
    return out;
}

TEST(CircleStamp, RunsCoverExactlyTheCellsOfTheFlatLoop) {
    struct Case {
        int size;
        int x, y;
    };
    // Centres inside, on the corners, across every edge and far outside.
    const Case cases[] = {{1, 5, 5},    {2, 0, 0},    {3, 39, 29},    {7, 20, 15},   {24, 0, 0},   {24, 39, 29},
                          {24, -10, 5}, {24, 50, 40}, {24, 100, 100}, {13, 20, -13}, {40, 20, 15}, {0, 5, 5}};
    for (const Case& c : cases) {
        // Set equality catches both missing and surplus cells. For centres out of reach, such as
        // size 24 at (100, 100) on 40 x 30, both sides have to agree on the empty set.
        CircleBrush b = CircleBrush::FromSize(c.size);
        EXPECT_EQ(FastCells(b, c.x, c.y, 40, 30), ReferenceCells(b, c.x, c.y, 40, 30))
            << "size " << c.size << " at " << c.x << "," << c.y;
    }
}

TEST(CircleStamp, BrushSizeChangedAfterSetUpKeepsTheOldSquare) {
    // The offsets follow brushSize, the square and the radius the derived
    // values, also when a scene writes brushSize without SetBrushSize.
    for (auto [derivedFrom, size] : {std::pair{10, 4}, {4, 10}, {-3, 2}, {-5, -5}, {6, -2}}) {
        CircleBrush b = CircleBrush::FromSize(derivedFrom);
        // Written directly so the derived values stay behind: the pair {10, 4} keeps the square
        // and radius of 10 while the offsets use 4. Negative values on either side must still give
        // the same cells as the plain loop.
        b.brushSize = size;
        EXPECT_EQ(FastCells(b, 20, 15, 40, 30), ReferenceCells(b, 20, 15, 40, 30))
            << "derived from " << derivedFrom << ", size " << size;
    }
}

TEST(CircleStamp, Radius24ReachesOnePixelFurtherTowardsSmallerCoordinates) {
    TestPicture pic(200, 200);
    // Starting from alpha 0 means that a 200 found later can only come from the stamp.
    for (size_t i = 3; i < pic.pixels.size(); i += 4) pic.pixels[i] = 0;
    PaintSurface s = pic.Surface();
    StampCircleAlpha(s, CircleBrush::FromSize(24), 100, 100, 200);
    struct Probe {
        int x, y;
        bool painted;
    };
    // The radius test includes equality: (76, 100) is 24 away, 576 <= 576, and is painted. (124,
    // 100) is just as far but lies outside the square, which ends at 123. On the diagonal, (84,
    // 84) gives 256 + 256 = 512 and is painted, while (83, 83) gives 289 + 289 = 578 and is not.
    const Probe probes[] = {{76, 100, true},  {124, 100, false}, {123, 100, true}, {100, 76, true},  {100, 124, false},
                            {100, 123, true}, {75, 100, false},  {83, 83, false},  {100, 100, true}, {84, 84, true}};
    for (const Probe& p : probes) EXPECT_EQ(pic.Alpha(p.x, p.y) == 200, p.painted) << p.x << "," << p.y;
    // Nothing outside columns and rows 76..123.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            // The square is 48 pixels wide, 24 towards smaller coordinates and 23 past the centre,
            // so the first and last columns are not symmetric around 100.
            if (x < 76 || x > 123 || y < 76 || y > 123) {
                ASSERT_EQ(pic.Alpha(x, y), 0) << x << "," << y;
            }
        }
}

TEST(CircleStamp, TargetAlphaAndUntouchedColourBytes) {
    // Paint alpha 200 is written as is; 255 copies the clearing image's alpha.
    // Without a clearing image 255 stands for the clear colour's alpha.
    struct Case {
        uint8_t paintAlpha;
        bool withClear;
    };
    // Paint alpha 0 is an ordinary value that makes pixels transparent; 255 is the one value that
    // switches to the clearing source. Both kinds of source are tried for it.
    for (Case c : {Case{200, true}, Case{0, true}, Case{255, true}, Case{255, false}}) {
        TestPicture pic(60, 60);
        const std::vector<uint8_t> before = pic.pixels;
        PaintSurface s = pic.Surface(c.withClear);
        StampCircleAlpha(s, CircleBrush::FromSize(5), 30, 30, c.paintAlpha);
        std::set<Cell> cells = ReferenceCells(CircleBrush::FromSize(5), 30, 30, 60, 60);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                size_t at = (size_t(y) * 60 + x) * 4;
                // A stamp may touch only the fourth byte, inside the circle as well as outside, so
                // the hidden colour survives for later painting.
                for (int ch = 0; ch < 3; ++ch) ASSERT_EQ(pic.pixels[at + ch], before[at + ch]);
                uint8_t expected = before[at + 3];
                // The order of the choices matters: the clearing image is consulted only once the
                // paint alpha is known to be 255, and the fixed 255 applies only when there is no
                // image.
                if (cells.count({x, y}))
                    expected = c.paintAlpha != 255 ? c.paintAlpha : c.withClear ? pic.ClearAlpha(x, y) : 255;
                ASSERT_EQ(pic.pixels[at + 3], expected) << int(c.paintAlpha) << " at " << x << "," << y;
            }
    }
}

TEST(CircleStamp, CentreAtOriginPaintsTheQuarterInside) {
    TestPicture pic(100, 100);
    // Alpha 1 everywhere makes 0 a reliable mark of the stamp, since this test paints alpha 0.
    for (size_t i = 3; i < pic.pixels.size(); i += 4) pic.pixels[i] = 1;
    PaintSurface s = pic.Surface();
    StampCircleAlpha(s, CircleBrush::FromSize(24), 0, 0, 0);
    // The bounds x < 24 and y < 24 are needed besides the radius: (24, 0) satisfies 576 <= 576 but
    // falls outside the square and must stay at 1.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(pic.Alpha(x, y) == 0, x < 24 && y < 24 && x * x + y * y <= 576) << x << "," << y;
}

// Size 24 centred at -25 ends at -2, and centred at 125 it starts at 101, so neither reaches the
// 100 x 100 picture. The huge centres fit in an int, but the difference between two such
// coordinates would not; clipping must still reject them without writing a byte.
TEST(CircleStamp, FarOutsideWritesNothing) {
    for (auto [x, y] : {Cell{-25, 50}, {50, -25}, {125, 50}, {50, 125}, {-1000000, 3}, {2000000000, -2000000000}}) {
        TestPicture pic(100, 100);
        const auto before = pic.pixels;
        PaintSurface s = pic.Surface();
        StampCircleAlpha(s, CircleBrush::FromSize(24), x, y, 9);
        EraseCircle(s, CircleBrush::FromSize(24), x, y);
        EXPECT_EQ(pic.pixels, before) << x << "," << y;
    }
}

TEST(CircleStamp, EraserCopiesAllFourBytesOfTheClearingImage) {
    TestPicture pic(50, 50);
    const auto before = pic.pixels;
    PaintSurface s = pic.Surface();
    // Unlike a stamp, erasing also brings back the colour bytes, which is why the loop below
    // compares every byte and not just the alphas.
    EraseCircle(s, CircleBrush::FromSize(6), 10, 40);
    std::set<Cell> cells = ReferenceCells(CircleBrush::FromSize(6), 10, 40, 50, 50);
    for (size_t i = 0; i < pic.pixels.size(); ++i) {
        // Turns a byte index back into a cell: four bytes to a pixel, 50 pixels to a row.
        int p = int(i / 4);
        bool inside = cells.count({p % 50, p / 50}) > 0;
        ASSERT_EQ(pic.pixels[i], inside ? pic.clear[i] : before[i]) << "byte " << i;
    }
}

TEST(CircleStamp, EraserWithoutClearingImageRestoresTheClearColour) {
    TestPicture pic(20, 20);
    PaintSurface s = pic.Surface(false);
    EraseCircle(s, CircleBrush::FromSize(2), 10, 10);
    for (int ch = 0; ch < 4; ++ch) EXPECT_EQ(pic.pixels[(10 * 20 + 10) * 4 + ch], 255);
    // Three pixels right of the centre is beyond a brush of size 2, so this byte must keep its old
    // value. It shows that the 255s above come from the eraser and not from the starting picture.
    EXPECT_NE(pic.pixels[(10 * 20 + 13) * 4], 255);
}

}  // namespace

namespace {

// Counts pixels with alpha 0 by visiting every fourth byte from index 3. It is the independent
// recount that the reported changes are held against.
size_t ClearCount(const std::vector<uint8_t>& pixels) {
    size_t n = 0;
    for (size_t at = 3; at < pixels.size(); at += 4) n += pixels[at] == 0;
    return n;
}

TEST(CircleStamp, TableStampMatchesTheFlatCellLoopAcrossBrushSizes) {
    // Widths with rows of every length class (short, 8-pixel multiples and
    // not; 1024 wide, rows 4 KiB apart), centres inside (the table's ready
    // runs, also right at the picture's first and last rows) and across
    // every edge (clipped runs); the result and the reported change in
    // transparent pixels must both be exact.
    std::vector<int> sizes;
    for (int s = 1; s <= 40; ++s) sizes.push_back(s);
    // The larger sizes make the brush wider than the narrowest picture, so a row can be clipped at
    // both ends in one stamp.
    for (int s : {47, 64, 100, 130}) sizes.push_back(s);
    for (int width : {61, 352, 1024}) {
        const int height = width == 1024 ? 90 : 300;
        for (int size : sizes) {
            const CircleBrush brush = CircleBrush::FromSize(size);
            // The spans are built for one brush and one picture width, and are then shared by all
            // centres and alphas of that pair.
            const CircleSpans spans = CircleSpans::For(brush, width);
            // Several centres sit right at the limit between clipped and unclipped: for size 24,
            // the square at (24, 24) begins in column and row 0, and the one at (width - 24,
            // height - 24) ends in the last column and row.
            const std::pair<int, int> centres[] = {
                {width / 2, height / 2},       {3, height / 2},        {width - 2, 7},
                {width / 2, height - 5},       {-size / 2, -size / 2}, {size, size},
                {width - size, height - size}, {size + 3, size}};
            for (auto [x, y] : centres)
                for (uint8_t paintAlpha : {uint8_t(0), uint8_t(200), uint8_t(255)}) {
                    TestPicture pic(width, height);
                    // Some alphas 0 in both buffers, so pixels go clear and back.
                    for (size_t at = 3; at < pic.pixels.size(); at += 4) {
                        // Clears every third pixel here and every fifth in the clearing image,
                        // starting at its second. Pixel 6 (byte 27) is 0 in both, so painting 255
                        // over it must not count as a change.
                        if (at % 12 == 3) pic.pixels[at] = 0;
                        if (at % 20 == 7) pic.clear[at] = 0;
                    }
                    std::vector<uint8_t> expected = pic.pixels;
                    ReferenceCircle(brush, x, y, width, height, [&](int px, int py) {
                        const size_t at = (size_t(py) * width + px) * 4 + 3;
                        expected[at] = paintAlpha == 255 ? pic.clear[at] : paintAlpha;
                    });
                    // The clearing image's alphas read from the image, then from its plane.
                    const std::vector<uint8_t> start = pic.pixels,
                                               plane = AlphaPlane(pic.clear.data(), size_t(width) * height);
                    for (bool withPlane : {false, true}) {
                        // The previous round has already stamped the picture. Without this reset
                        // the second one would find every pixel at its target and report no
                        // change.
                        pic.pixels = start;
                        const auto before = int64_t(ClearCount(pic.pixels));
                        PaintSurface s = pic.Surface();
                        if (withPlane) s.clearAlpha = plane.data();
                        const int64_t delta = StampCircleAlpha(s, spans, x, y, paintAlpha);
                        ASSERT_EQ(pic.pixels, expected) << "size " << size << " width " << width << " at " << x << ","
                                                        << y << " alpha " << int(paintAlpha) << " plane " << withPlane;
                        // The change is signed, after minus before: positive when pixels became
                        // transparent, negative when they became visible. The counts are cast to
                        // int64_t first because an unsigned difference would wrap.
                        ASSERT_EQ(delta, int64_t(ClearCount(pic.pixels)) - before)
                            << "size " << size << " at " << x << " plane " << withPlane;
                    }
                }
        }
    }
}

TEST(CircleStamp, AlphaRunsOfEveryLengthReportTheirChange) {
    // Lengths around the vector widths, and runs long enough to be written
    // in pieces; every way of writing this processor has.
    for (const AlphaRunsWriter& writer : AlphaRunsWriters())
        for (size_t length : {size_t(0), size_t(1), size_t(3), size_t(4), size_t(5), size_t(7), size_t(8), size_t(9),
                              size_t(15), size_t(16), size_t(17), size_t(31), size_t(32), size_t(33), size_t(38),
                              size_t(2040), size_t(2041), size_t(5000)})
            for (int mode = 0; mode < 4; ++mode) {  // alpha 90, alpha 0, from an image, from its alpha plane
                // The longest run covers pixels 2 to 5001, which leaves six pixels behind it to
                // reveal a write past the end.
                std::vector<uint8_t> pixels(5008 * 4), from(5008 * 4);
                for (size_t i = 0; i < pixels.size(); ++i) {
                    // Alpha 0 falls on three of every nine pixels here and on five of every eleven
                    // in the source. The periods differ from each other and from the vector
                    // widths, so the mix of clear and visible pixels shifts along a run.
                    pixels[i] = (i % 4 == 3 && i % 36 < 12) ? 0 : uint8_t(i * 7 + 1);
                    from[i] = (i % 4 == 3 && i % 44 < 20) ? 0 : uint8_t(i * 5 + 2);
                }
                std::vector<uint8_t> expected = pixels;
                // Mode 2 also passes 90 along with its source image, so the source has to win over
                // the fixed alpha.
                const uint8_t alpha = mode == 1 ? 0 : 90;
                for (size_t p = 0; p < length; ++p)
                    expected[(p + 2) * 4 + 3] = mode >= 2 ? from[(p + 2) * 4 + 3] : alpha;
                const auto before = int64_t(ClearCount(pixels));
                // The start is a byte offset and the length a pixel count: 8 bytes are two pixels,
                // matching the p + 2 above. With length 0 nothing may change and the reported
                // change must be 0.
                const AlphaRun run{8, length};  // from the third pixel
                const std::vector<uint8_t> plane = AlphaPlane(from.data(), from.size() / 4);
                const int64_t delta = mode == 3 ? writer.writeFromPlane(pixels.data(), plane.data(), &run, 1)
                                                : writer.write(pixels.data(), mode == 2 ? from.data() : nullptr, alpha,
                                                               &run, 1);
                ASSERT_EQ(pixels, expected) << writer.name << " length " << length << " mode " << mode;
                ASSERT_EQ(delta, int64_t(ClearCount(pixels)) - before)
                    << writer.name << " length " << length << " mode " << mode;
            }
}

TEST(CircleStamp, AlphaRunsOverPixelsMostlyAtTheTarget) {
    // As along a stroke: every pixel already has its new alpha but one, in
    // turn at every position of the run (the overlapping last vector's
    // included), going to or from 0; two runs of one length in one call (the
    // paired loop) and a single one after them.
    for (const AlphaRunsWriter& writer : AlphaRunsWriters())
        for (size_t length : {size_t(5), size_t(8), size_t(13), size_t(16), size_t(21), size_t(37), size_t(48)})
            for (int mode = 0; mode < 4; ++mode)  // as above
                for (size_t odd = 0; odd < length; ++odd)
                    for (uint8_t oddAlpha : {uint8_t(0), uint8_t(77)}) {
                        constexpr ptrdiff_t kRow = 64 * 4;  // runs start a row of 64 pixels apart
                        std::vector<uint8_t> pixels(3 * kRow + 64), from(3 * kRow + 64);
                        for (size_t i = 0; i < from.size(); ++i) {
                            from[i] = (i % 4 == 3 && i % 28 < 8) ? 0 : uint8_t(i * 5 + 2);
                            pixels[i] = uint8_t(i * 7 + 1);
                        }
                        const uint8_t alpha = mode == 1 ? 0 : 90;
                        // The third run is one pixel longer, so it cannot pair with the others.
                        // Even at length 48 it ends at byte 520 + 49 * 4 = 716, inside the 832
                        // bytes of the buffer.
                        const AlphaRun runs[] = {{4, length}, {kRow + 4, length}, {2 * kRow + 8, length + 1}};
                        std::vector<uint8_t> expected = pixels;
                        for (const AlphaRun& r : runs)
                            for (size_t p = 0; p < r.count; ++p) {
                                const size_t at = size_t(r.at) + p * 4 + 3;
                                expected[at] = mode >= 2 ? from[at] : alpha;
                                // Seeds each run with its final alphas except at position odd.
                                // With alpha 90 and an odd alpha of 0, one pixel per run becomes
                                // visible and the change is -3; with alpha 0 and an odd alpha of
                                // 77 it is +3.
                                pixels[at] = p == odd ? oddAlpha : expected[at];
                            }
                        const auto before = int64_t(ClearCount(pixels));
                        const std::vector<uint8_t> plane = AlphaPlane(from.data(), from.size() / 4);
                        const int64_t delta = mode == 3 ? writer.writeFromPlane(pixels.data(), plane.data(), runs, 3)
                                                        : writer.write(pixels.data(), mode == 2 ? from.data() : nullptr,
                                                                       alpha, runs, 3);
                        ASSERT_EQ(pixels, expected) << writer.name << " length " << length << " mode " << mode
                                                    << " odd pixel " << odd << " alpha " << int(oddAlpha);
                        ASSERT_EQ(delta, int64_t(ClearCount(pixels)) - before)
                            << writer.name << " length " << length << " mode " << mode << " odd pixel " << odd;
                    }
}

TEST(CircleStamp, StrokeOfOverlappingStampsMatchesTheFlatCellLoop) {
    // Stamps a quarter of the brush apart, as the joining line places them,
    // each mostly over the one before: after every stamp the picture is the
    // literal loop's and the reported changes add up to the count.
    struct Case {
        int size, width;
        int x0, y0, x1, y1;
    };
    // The walk's step is size / 4 in whole numbers: 6 for size 24, 11 for 44, 2 for 9 and 0 for 3.
    const Case cases[] = {{24, 352, 20, 60, 330, 60},   {44, 352, 30, 50, 320, 250}, {44, 352, 176, 10, 176, 290},
                          {24, 1024, 10, 40, 1010, 45}, {9, 61, 0, 0, 60, 50},       {3, 61, 60, 2, 2, 40}};
    for (const Case& c : cases)
        for (auto [alphaOfCase, planeOfCase] : {std::pair{uint8_t(255), false}, std::pair{uint8_t(255), true},
                                                std::pair{uint8_t(0), false}, std::pair{uint8_t(120), false}}) {
            // Named copies: lambdas cannot capture structured bindings on every compiler.
            const uint8_t paintAlpha = alphaOfCase;
            const bool withPlane = planeOfCase;
            const int height = 300;
            TestPicture pic(c.width, height);
            for (size_t at = 3; at < pic.pixels.size(); at += 4) {
                pic.pixels[at] = 0;  // a fresh layer
                if ((at / 4) % 9 < 2) pic.clear[at] = 0;
            }
            std::vector<uint8_t> expected = pic.pixels;
            const CircleBrush brush = CircleBrush::FromSize(c.size);
            const CircleSpans spans = CircleSpans::For(brush, c.width);
            // Counted once, before the stroke; from here on only the reported changes update it,
            // so a single wrong report would show at that stamp.
            int64_t clear = int64_t(ClearCount(pic.pixels));
            const std::vector<uint8_t> plane = AlphaPlane(pic.clear.data(), pic.clear.size() / 4);
            PaintSurface s = pic.Surface();
            if (withPlane) s.clearAlpha = plane.data();
            WalkLine(c.x0, c.y0, c.x1, c.y1, c.size / 4, [&](int x, int y) {
                // The plain loop runs inside the same callback, so both pictures receive the same
                // centres in the same order, whatever points the walk picks.
                ReferenceCircle(brush, x, y, c.width, height, [&](int px, int py) {
                    const size_t at = (size_t(py) * c.width + px) * 4 + 3;
                    expected[at] = paintAlpha == 255 ? pic.clear[at] : paintAlpha;
                });
                clear += StampCircleAlpha(s, spans, x, y, paintAlpha);
                // A failed ASSERT leaves only this lambda, so the walk goes on and later stamps
                // may report follow-on failures; the first message is the one to read.
                ASSERT_EQ(pic.pixels, expected)
                    << "size " << c.size << " at " << x << "," << y << " plane " << withPlane;
                ASSERT_EQ(clear, int64_t(ClearCount(pic.pixels))) << "size " << c.size << " at " << x << "," << y;
            });
        }
}

TEST(CircleStamp, EraserReportsItsChange) {
    for (bool withClear : {true, false}) {
        TestPicture pic(50, 50);
        // Makes every second pixel of the clearing image transparent, so erasing with it can turn
        // visible pixels clear. Without the image the eraser writes alpha 255 and can only lower
        // the count.
        for (size_t at = 3; at < pic.pixels.size(); at += 8) pic.clear[at] = 0;
        const auto before = int64_t(ClearCount(pic.pixels));
        PaintSurface s = pic.Surface(withClear);
        // At column 45 a brush of size 9 runs over the right edge of the 50-pixel picture, so the
        // clipped part must not enter the reported change.
        const int64_t delta = EraseCircle(s, CircleBrush::FromSize(9), 45, 20);
        EXPECT_EQ(delta, int64_t(ClearCount(pic.pixels)) - before) << withClear;
    }
}

}  // namespace
