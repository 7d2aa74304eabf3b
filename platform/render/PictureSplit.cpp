/*
 * Sorts a picture's columns, one band of rows at a time, into boxes to draw again and boxes to
 * take from the picture. For each band it counts the draws over each column, gathers the alpha
 * values, and marks columns that have both a translucent pixel and more than one draw. Marked runs
 * go to replayed and the rest between the clear ends to pictured. Work is done in picture
 * coordinates, and the new boxes move to frame coordinates at the end.
 */
#include "platform/render/PictureSplit.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

constexpr int kBand = 16;  // rows
constexpr int kJoin = 24;  // runs closer than this are one box

// Extends a box of the band above with the same columns, or starts one.
void Add(std::vector<pix::Box>& boxes, size_t above, int x0, int x1, int y0, int y1) {
    for (size_t i = above; i < boxes.size(); ++i)
        if (boxes[i].x0 == x0 && boxes[i].x1 == x1 && boxes[i].y1 == y0) {
            boxes[i].y1 = y1;
            return;
        }
    boxes.push_back({x0, y0, x1, y1});
}

}  // namespace

void SplitPicture(pixman_image_t* picture, int atX, int atY, const std::vector<pix::Box>& drawn,
                  std::vector<pix::Box>& replayed, std::vector<pix::Box>& pictured) {
    const int w = pixman_image_get_width(picture), h = pixman_image_get_height(picture);
    const uint32_t* bits = pixman_image_get_data(picture);
    const size_t words = size_t(pixman_image_get_stride(picture) / 4);
    const size_t replayedFrom = replayed.size(), picturedFrom = pictured.size();
    std::vector<uint8_t> translucent(static_cast<size_t>(w));
    std::vector<uint32_t> alphas(static_cast<size_t>(w));
    // The extra slot takes the decrement of a box that reaches the right edge.
    std::vector<int> draws(static_cast<size_t>(w) + 1);
    size_t replayedAbove = replayed.size(), picturedAbove = pictured.size();
    for (int y0 = 0; y0 < h; y0 += kBand) {
        const int y1 = std::min(h, y0 + kBand);
        // How many draws may touch each column of the band.
        std::fill(draws.begin(), draws.end(), 0);
        for (const pix::Box& b : drawn) {
            // A box touching a single row counts for the whole band, so the count can be too high
            // but not too low; the error leans towards replaying.
            if (b.y1 - atY <= y0 || b.y0 - atY >= y1) continue;
            const int x0 = std::clamp(b.x0 - atX, 0, w), x1 = std::clamp(b.x1 - atX, 0, w);
            if (x0 >= x1) continue;
            // Marks only where a box starts and ends; the running sum below turns that into
            // counts. A box over columns 2 to 4 adds 1 at 2 and takes 1 at 5, giving 1 in columns
            // 2, 3 and 4.
            ++draws[size_t(x0)];
            --draws[size_t(x1)];
        }
        for (int x = 1; x <= w; ++x) draws[size_t(x)] += draws[size_t(x - 1)];
        std::fill(translucent.begin(), translucent.end(), uint8_t(0));
        std::fill(alphas.begin(), alphas.end(), 0u);
        for (int y = y0; y < y1; ++y) {
            const uint32_t* row = bits + size_t(y) * words;
            for (int x = 0; x < w; ++x) {
                // True for alpha 1 to 254 in one comparison: 0 wraps round to a huge unsigned
                // value and 255 becomes 254, so both fail.
                translucent[size_t(x)] |= uint8_t((row[x] >> 24) - 1u < 254u);
                alphas[size_t(x)] |= row[x] >> 24;
            }
        }
        // The translucent pixel and the overlapping draws need not share a row.
        for (int x = 0; x < w; ++x) translucent[size_t(x)] &= uint8_t(draws[size_t(x)] > 1);
        // Clear columns at either end need no drawing at all.
        int from = 0, to = w;
        while (from < to && !alphas[size_t(from)]) ++from;
        while (to > from && !alphas[size_t(to - 1)]) --to;
        const size_t replayedStart = replayed.size(), picturedStart = pictured.size();
        int pictureFrom = from;
        for (int x = from; x < to;) {
            if (!translucent[size_t(x)]) {
                ++x;
                continue;
            }
            int end = x + 1;
            // Looks past unmarked columns for another marked one. With columns 10 and 30 marked in
            // a range of 0 to 100, the gap of 19 is bridged: 10 to 31 is replayed, 0 to 10 and 31
            // to 100 are pictured.
            for (int i = end, gap = 0; i < to && gap < kJoin; ++i) {
                if (translucent[size_t(i)]) end = i + 1, gap = 0;
                else
                    ++gap;
            }
            if (x > pictureFrom) Add(pictured, picturedAbove, pictureFrom, x, y0, y1);
            Add(replayed, replayedAbove, x, end, y0, y1);
            pictureFrom = x = end;
        }
        if (to > pictureFrom) Add(pictured, picturedAbove, pictureFrom, to, y0, y1);
        // Only the boxes that reach this band can grow into the next.
        replayedAbove = replayedStart;
        picturedAbove = picturedStart;
    }
    // Boxes the caller already had in the vectors are not shifted. Shifting waits until now
    // because Add compares boxes in picture coordinates.
    for (auto [boxes, first] : {std::pair{&replayed, replayedFrom}, std::pair{&pictured, picturedFrom}})
        for (size_t i = first; i < boxes->size(); ++i) {
            pix::Box& b = (*boxes)[i];
            b = {b.x0 + atX, b.y0 + atY, b.x1 + atX, b.y1 + atY};
        }
}

}  // namespace engine
