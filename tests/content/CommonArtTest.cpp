// The common art: every sprite present with the size and pivot the scene
// builder is told, sliced frames with borders that fit, die-cut stickers and
// charms with clear surroundings, and tool offsets that land on the tool.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "content/art/Art.h"
#include "content/art/ArtCatalogue.h"

namespace {

using content::SpriteRef;
using engine::Vector2;

const content::CommonArt& Art() { return content::ArtLibrary::Shared().Common(); }

int AlphaAt(const SpriteRef& s, int x, int yDown) {
    const engine::Texture& t = *s->texture;
    return t.GetPixel(x, t.height() - 1 - yDown).a;
}

// The alpha under a point given in world units from the sprite's pivot (y up).
int AlphaAtOffset(const SpriteRef& s, Vector2 offset) {
    float px = s->pivot.x * s->rect.width + offset.x * s->pixelsPerUnit;
    float py = s->pivot.y * s->rect.height + offset.y * s->pixelsPerUnit;
    return s->texture->GetPixel(int(px), int(py)).a;
}

TEST(ArtCommon, EverySpriteIsPresentNamedAndNotEmpty) {
    std::set<std::string> names;
    std::vector<content::NamedSprite> all = content::CommonSprites(Art());
    for (const content::NamedSprite& n : all) {
        ASSERT_TRUE(n.sprite && n.sprite->texture) << n.group << ": " << n.label;
        names.insert(n.sprite->name);
        size_t visible = 0;
        const auto& px = n.sprite->texture->pixels();
        for (size_t at = 3; at < px.size(); at += 4) visible += px[at] > 0;
        EXPECT_GT(visible, px.size() / 4 / 50) << n.label;
    }
    EXPECT_EQ(names.size(), all.size()) << "two sprites share a name";
}

// Mean difference of two same-sized pictures per colour channel, 0..255.
double MeanDifference(const SpriteRef& a, const SpriteRef& b) {
    const auto& pa = a->texture->pixels();
    const auto& pb = b->texture->pixels();
    if (pa.size() != pb.size()) return 255;
    double sum = 0;
    for (size_t i = 0; i < pa.size(); ++i) sum += std::abs(int(pa[i]) - int(pb[i]));
    return sum / static_cast<double>(pa.size());
}

// Items of one list are pictures of their own: a design reached twice (a
// switch falling through to its default, a shared palette entry) shows as a
// near-zero difference. The closest distinct pair, two sparse patterns on the
// same ground, differs by about 8.
TEST(ArtCommon, NoTwoItemsOfAListLookAlike) {
    const content::ItemArt& it = Art().items;
    const std::pair<const char*, const content::SpriteList*> lists[] = {
        {"solid", &it.solid},     {"glitter", &it.glitter}, {"mixed", &it.mixColor},   {"art", &it.art},
        {"pattern", &it.pattern}, {"texture", &it.texture}, {"sticker", &it.stickers}, {"charm", &it.charms}};
    for (const auto& [what, list] : lists)
        for (size_t i = 0; i < list->size(); ++i)
            for (size_t j = i + 1; j < list->size(); ++j)
                EXPECT_GT(MeanDifference((*list)[i], (*list)[j]), 6) << what << " " << i << " and " << j;
}

TEST(ArtCommon, CountsMatchTheCatalogue) {
    const content::CommonArt& a = Art();
    struct Count {
        const char* what;
        size_t got, want;
    };
    const Count counts[] = {
        {"solid cans", a.tools.solidSprayBottles.size(), content::kSolidColorCount},
        {"mix cans", a.tools.mixColorSprayBottles.size(), content::kMixColorCount},
        {"glitter brushes", a.tools.glitterBrushes.size(), content::kGlitterCount},
        {"solid thumbnails", a.items.solid.size(), content::kSolidColorCount},
        {"glitter thumbnails", a.items.glitter.size(), content::kGlitterCount},
        {"mixed thumbnails", a.items.mixColor.size(), content::kMixColorCount},
        {"art thumbnails", a.items.art.size(), content::kArtCount},
        {"pattern thumbnails", a.items.pattern.size(), content::kPatternCount},
        {"texture buttons", a.items.texture.size(), content::kTextureCount + 1},
        {"stickers", a.items.stickers.size(), content::kStickerCount},
        {"charms", a.items.charms.size(), content::kCharmCount},
        {"categories", a.items.categories.size(), 6},
        {"like badges", a.show.likeBadges.size(), content::kLikeBadgeCount},
        {"confetti", a.effects.confetti.size(), content::kConfettiCount},
    };
    for (const Count& c : counts) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_GE(content::kStickerCount, 12);
    EXPECT_GE(content::kCharmCount, 6);
}

TEST(ArtCommon, SizesAndPivotsAreWhatTheFieldsSay) {
    const content::CommonArt& a = Art();
    struct Size {
        const char* what;
        SpriteRef sprite;
        Vector2 world;  // size in world units (UI sprites: canvas units / 100)
        Vector2 pivot;
    };
    const Size sizes[] = {
        {"water spray", a.tools.waterSpray, {2.2f, 3.4f}, {0.5f, 0.5f}},
        {"towel", a.tools.towel, {3.0f, 2.2f}, {0.5f, 0.5f}},
        {"hair dryer", a.tools.hairDryer, {3.6f, 2.9f}, {0.5f, 0.5f}},
        {"glue can", a.tools.glueBottle, {1.4f, 3.2f}, {40.0f / 140, 1 - 46.0f / 320}},  // hangs from its nozzle
        {"sticker", a.items.stickers[0], {2.4f, 2.4f}, {0.5f, 0.5f}},
        {"charm", a.items.charms[0], {6.0f, 12.0f}, {0.5f, 450.0f / 480}},
        {"laser head", a.machines.laserHead, {1.6f, 2.0f}, {0.5f, 1}},
        {"laser beam", a.machines.laserBeam, {0.5f, 6.0f}, {0.5f, 1}},
        {"tick handle", a.ui.tickHandle, {0.8f, 0.8f}, {0.5f, 0.5f}},
        {"thumbnail", a.items.art[0], {1.6f, 1.6f}, {0.5f, 0.5f}},
        {"round button", a.ui.next, {1.6f, 1.6f}, {0.5f, 0.5f}},
        {"menu background", a.backgrounds.menu, {10.8f, 19.2f}, {0.5f, 0.5f}},
        {"studio (world)", a.backgrounds.gameplay, {11.25f, 20.0f}, {0.5f, 0.5f}},
        {"work board", a.backgrounds.workBoard, {7.6f, 12.6f}, {0.5f, 0.5f}},
    };
    for (const Size& s : sizes) {
        EXPECT_NEAR(s.sprite->size().x, s.world.x, 1e-3f) << s.what;
        EXPECT_NEAR(s.sprite->size().y, s.world.y, 1e-3f) << s.what;
        EXPECT_NEAR(s.sprite->pivot.x, s.pivot.x, 1e-3f) << s.what;
        EXPECT_NEAR(s.sprite->pivot.y, s.pivot.y, 1e-3f) << s.what;
    }
    // The two studio sprites share one picture.
    EXPECT_EQ(a.backgrounds.gameplay->texture, a.backgrounds.gameplayCanvas->texture);
}

TEST(ArtCommon, SlicedFramesHaveBordersThatFit) {
    const content::UiArt& u = Art().ui;
    for (const SpriteRef& s :
         {u.panel, u.itemBar, u.scroller, u.buttonGreen, u.buttonPink, u.buttonBlue, u.buttonOrange, u.buttonPurple,
          u.progressFrame, u.sliderTrack, u.sliderFill, u.handleFrame}) {
        EXPECT_GT(s->border.left, 0) << s->name;
        EXPECT_LE(s->border.left + s->border.right, s->rect.width) << s->name;
        EXPECT_LE(s->border.bottom + s->border.top, s->rect.height) << s->name;
    }
}

TEST(ArtCommon, StickersAndCharmsAreDieCutWithClearSurroundings) {
    const content::ItemArt& it = Art().items;
    for (const SpriteRef& s : it.stickers) {
        EXPECT_EQ(AlphaAt(s, 0, 0), 0) << s->name;
        EXPECT_EQ(AlphaAt(s, 239, 239), 0) << s->name;
        // The picture and its white die-cut border fill a good part of the square.
        int opaque = 0;
        for (int y = 0; y < 240; y += 4)
            for (int x = 0; x < 240; x += 4) opaque += AlphaAt(s, x, y) == 255;
        EXPECT_GT(opaque, 60 * 60 / 8) << s->name;
    }
    for (const SpriteRef& s : it.charms) {
        EXPECT_EQ(AlphaAt(s, 0, 0), 0) << s->name;
        EXPECT_EQ(AlphaAt(s, 239, 479), 0) << s->name;
        // The ring round the pivot, the chain below it and a pendant lower down.
        EXPECT_GT(AlphaAt(s, 120, 30 - 18), 200) << s->name;
        EXPECT_GT(AlphaAt(s, 120, 120), 100) << s->name;
        int pendant = 0;
        for (int y = 200; y < 480; y += 4)
            for (int x = 0; x < 240; x += 4) pendant += AlphaAt(s, x, y) > 200;
        EXPECT_GT(pendant, 60 * 70 / 5) << s->name;
    }
}

TEST(ArtCommon, ToolOffsetsLandOnTheTool) {
    const content::ToolArt& t = Art().tools;
    // The nozzles the mist, the air and the glue come out of are part of the pictures...
    EXPECT_GT(AlphaAtOffset(t.waterSpray, t.waterMistOffset), 200);
    EXPECT_GT(AlphaAtOffset(t.hairDryer, t.hairDryerAirOffset), 200);
    for (const SpriteRef& can : t.solidSprayBottles) EXPECT_GT(AlphaAtOffset(can, t.bottleNozzle), 200) << can->name;
    EXPECT_GT(AlphaAtOffset(t.glueBottle, t.bottleNozzle), 200);
    // ...and the hit areas sit in front of them, to the left.
    EXPECT_LT(t.waterSprayHit.x, t.waterMistOffset.x);
    EXPECT_LT(t.hairDryerHit.x, t.hairDryerAirOffset.x);
    // A brush's pivot is its bristle tip: just above it there is bristle.
    for (const SpriteRef& brush : t.glitterBrushes) EXPECT_GT(AlphaAtOffset(brush, {0, 0.06f}), 200) << brush->name;
}

}  // namespace
