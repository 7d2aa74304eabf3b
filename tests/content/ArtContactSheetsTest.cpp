// Writes the contact sheets of the whole art and checks each is a whole PNG
// of the sheet's size. Set PHONECASE_ART_SHEETS to a directory to keep them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/art/ArtSheets.h"
#include "content/art/common/CommonArtDrawing.h"
#include "tests/support/TempDir.h"

namespace {

TEST(ArtContactSheets, EverySheetIsAReadablePicture) {
    testing_support::TempDir temp;
    const char* keep = std::getenv("PHONECASE_ART_SHEETS");
    std::string dir = keep && *keep ? std::string(keep) : temp.str();

    std::vector<content::CaseArt> cases;
    for (int i = 0; i < content::kCaseCount; ++i) cases.push_back(content::DrawCaseArt(i));
    std::vector<std::string> sheets = content::WriteArtContactSheets(dir, content::DrawCommonArt(), cases);

    EXPECT_EQ(sheets.size(), 11u);
    for (const std::string& path : sheets) {
        cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
        EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << path;
        EXPECT_GT(cairo_image_surface_get_width(png), 400) << path;
        cairo_surface_destroy(png);
    }
}

}  // namespace
