// Pixel tests of images: fill methods and amounts, preserveAspect, native
// size, and the fill tween.
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/FillTween.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// A 200 x 200 white square in the middle of a 1080 x 1920 screen, so its
// centre is (540, 960). The probes keep off the lines that fills start and
// end on: four diagonals, and two just either side of the lower-left one.
enum Probe { BL, BR, TL, TR, BbL, LbB, kProbes };
const Vector2 kOffsets[kProbes] = {{-50, -50}, {50, -50}, {-50, 50}, {50, 50}, {-20, -50}, {-50, -20}};

std::string Lit(UIWorld& ui) {
    static const char* names[kProbes] = {"BL", "BR", "TL", "TR", "BbL", "LbB"};
    std::string out;
    for (int i = 0; i < kProbes; ++i)
        if (IsColor(ui.Pixel(int(540 + kOffsets[i].x), int(960 + kOffsets[i].y)), kWhite))
            out += std::string(names[i]) + " ";
    return out;
}

}  // namespace

TEST(ImageFill, ShowsTheFilledShareOnly) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        const char* lit;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, int(OriginHorizontal::Left), 0.5f, true, "BL TL BbL LbB "},
        {FillMethod::Horizontal, int(OriginHorizontal::Right), 0.5f, true, "BR TR "},
        {FillMethod::Vertical, int(OriginVertical::Bottom), 0.5f, true, "BL BR BbL LbB "},
        {FillMethod::Vertical, int(OriginVertical::Top), 0.3f, true, "TL TR "},
        // From six o'clock, clockwise on screen: towards nine o'clock first.
        {FillMethod::Radial360, int(Origin360::Bottom), 0.1f, true, "BbL "},
        {FillMethod::Radial360, int(Origin360::Bottom), 0.25f, true, "BL BbL LbB "},
        {FillMethod::Radial360, int(Origin360::Bottom), 0.25f, false, "BR "},
        {FillMethod::Radial360, int(Origin360::Top), 0.5f, true, "BR TR "},
        {FillMethod::Radial360, int(Origin360::Right), 0.75f, true, "BL BR TL BbL LbB "},
        {FillMethod::Radial360, int(Origin360::Left), 0.0f, true, ""},
        {FillMethod::Radial360, int(Origin360::Left), 1.0f, true, "BL BR TL TR BbL LbB "},
    };
    for (const Case& c : cases) {
        UIWorld ui;
        Image& img = ui.AddImage("Fill", {.size = {200, 200}});
        img.type = ImageType::Filled;
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        img.fillClockwise = c.clockwise;
        ui.Frame();
        EXPECT_EQ(Lit(ui), c.lit) << "method " << int(c.method) << " origin " << c.origin << " amount " << c.amount
                                  << (c.clockwise ? " cw" : " ccw");
    }
}

TEST(ImageFill, RadialOutlineCoversItsShareOfTheSquare) {
    auto area = [](const std::vector<Vector2>& p) {
        float a = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            Vector2 u = p[i], v = p[(i + 1) % p.size()];
            a += u.x * v.y - v.x * u.y;
        }
        return std::abs(a) / 2;
    };
    // Within the square a radial share is not a share of the angle only, but
    // quarters and halves are exact, and the outline never leaves the square.
    for (float amount : {0.25f, 0.5f, 0.75f}) {
        auto outline = Image::FillOutline(FillMethod::Radial360, 0, amount, true);
        EXPECT_NEAR(area(outline), amount, 1e-4) << amount;
        for (Vector2 p : outline) {
            EXPECT_GE(p.x, -1e-5f);
            EXPECT_LE(p.x, 1 + 1e-5f);
            EXPECT_GE(p.y, -1e-5f);
            EXPECT_LE(p.y, 1 + 1e-5f);
        }
    }
}

TEST(ImageFill, TweenWipesTheImageIn) {
    UIWorld ui;
    Image& img = ui.AddImage("Overlay", {.size = {200, 200}});
    img.type = ImageType::Filled;
    img.fillAmount = 0;
    TweenFillAmount(img, 1, 0.5f).SetEase(Ease::Linear);
    ui.world.StepSeconds(0.25);
    EXPECT_NEAR(img.fillAmount, 0.5f, 0.05f);
    ui.world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(img.fillAmount, 1);
}

TEST(Image, PreserveAspectAndNativeSize) {
    UIWorld ui;
    auto tex = Texture::Create(64, 32);
    tex->SetPixels32(std::vector<Color32>(64 * 32, kWhite));
    tex->Apply();
    Image& img = ui.AddImage("Picture", {.size = {200, 200}});
    img.sprite = Sprite::Create(tex);
    img.preserveAspect = true;
    ui.Frame();
    EXPECT_TRUE(IsColor(ui.Pixel(540, 960), kWhite));
    EXPECT_TRUE(IsColor(ui.Pixel(540, 960 + 70), kBlack));  // 2:1 picture: 100 tall, centred
    EXPECT_TRUE(IsColor(ui.Pixel(540 + 95, 960 + 45), kWhite));

    img.SetNativeSize();
    EXPECT_EQ(UIWorld::Rt(img.gameObject()).size(), Vector2(64, 32));
    img.sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 50);
    img.SetNativeSize();
    EXPECT_EQ(UIWorld::Rt(img.gameObject()).size(), Vector2(128, 64));
}

TEST(Image, TintAndDrawOrder) {
    UIWorld ui;
    ui.AddImage("Back", {.size = {200, 200}}, Color{1, 0, 0, 1});
    ui.AddImage("Front", {.size = {100, 100}}, Color{0, 0, 1, 0.5f});  // later sibling: on top
    ui.Frame();
    EXPECT_TRUE(IsColor(ui.Pixel(540, 960), {128, 0, 127, 255}, 3));
    EXPECT_TRUE(IsColor(ui.Pixel(540 + 80, 960), {255, 0, 0, 255}));
}
