// The art library draws on demand and keeps what it drew: the same objects
// come back, a case set is kept while it is the latest or still in use, and
// bad indices are logged and fall back to the first item.
#include <gtest/gtest.h>

#include "content/art/Art.h"
#include "platform/core/Log.h"

namespace {

using content::ArtLibrary;
using content::LayerKind;

TEST(ArtLibrary, CommonArtIsDrawnOnceAndShared) {
    ArtLibrary library;
    EXPECT_FALSE(library.hasCommon());
    const content::CommonArt& first = library.Common();
    EXPECT_TRUE(library.hasCommon());
    EXPECT_EQ(&first, &library.Common());
    EXPECT_EQ(&ArtLibrary::Shared(), &ArtLibrary::Shared());
}

TEST(ArtLibrary, ACaseSetIsCachedAndItsLayersComeFromIt) {
    ArtLibrary library;
    auto set = library.Case(3);
    EXPECT_EQ(set, library.Case(3));
    EXPECT_EQ(set->index, 3);
    EXPECT_EQ(library.LayerImage(3, LayerKind::Glitter, 2), set->glitter[2]);
    EXPECT_EQ(library.LayerImage(3, LayerKind::PatternBurnt, 5), set->patternBurnt[5]);
    EXPECT_EQ(library.LayerImage(3, LayerKind::Texture, 0), set->texture[0]);
}

TEST(ArtLibrary, OnlyTheLatestCaseIsKeptUnlessItIsStillHeld) {
    ArtLibrary library;
    const content::CaseArt* first = library.Case(0).get();
    auto held = library.Case(1);
    // Case 0 was let go of when case 1 came: asking again draws it anew.
    auto again = library.Case(0);
    EXPECT_NE(again.get(), first);
    // Case 1 is still held by this test, so it comes back as it was.
    EXPECT_EQ(library.Case(1), held);

    // The latest set survives its holders; ReleaseCases lets it go too.
    const content::CaseArt* latest = library.Case(4).get();
    EXPECT_EQ(library.Case(4).get(), latest);
    library.ReleaseCases();
    held.reset();
    again.reset();
    std::weak_ptr<const content::CaseArt> watch = library.Case(5);
    library.ReleaseCases();
    EXPECT_TRUE(watch.expired());
}

TEST(ArtLibrary, BadIndicesAreLoggedAndFallBackToTheFirst) {
    ArtLibrary library;
    engine::LogCapture log;
    EXPECT_EQ(library.Case(-1)->index, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no case -1 in the catalogue; using case 0"));
    EXPECT_EQ(library.LayerImage(0, LayerKind::Solid, content::kSolidColorCount), library.Case(0)->solid[0]);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no solid item 16; using item 0"));
    EXPECT_EQ(library.Case(content::kCaseCount)->index, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no case 12 in the catalogue; using case 0"));
    EXPECT_EQ(content::SolidColor(99), content::SolidColor(0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no solid colour 99; using colour 0"));
}

TEST(ArtLibrary, CasePreviewsAreKeptPerCaseAndSizedForTheCanvas) {
    ArtLibrary library;
    for (int i = 0; i < content::kCaseCount; ++i) {
        content::SpriteRef preview = library.CasePreview(i);
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview, library.CasePreview(i));
        EXPECT_NEAR(preview->rect.height * 100 / preview->pixelsPerUnit, content::kCaseCanvasSize.y, 0.01f);
    }
    EXPECT_NE(library.CasePreview(0), library.CasePreview(1));
}

TEST(ArtLibrary, NamesForTheSceneAuthor) {
    EXPECT_EQ(content::CaseName(0), "Classic");
    EXPECT_EQ(content::ItemName(LayerKind::Texture, 0), "Denim");
    EXPECT_EQ(content::ItemName(LayerKind::Art, 2), "Galaxy");
    EXPECT_EQ(content::ItemName(LayerKind::Solid, 42), "?");
}

}  // namespace
