// Wake sequence, validation messages, InitializeEverything, clearing and the
// setters of the paint canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "canvas/CircleStamp.h"
#include "canvas/PelmoMasking.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/canvas/CanvasScene.h"

using engine::LogLevel;

namespace {

// The picture with every alpha made 0: what a layer canvas starts from.
std::vector<uint8_t> WithAlphaZero(std::vector<uint8_t> rgba) {
    // Alpha is the fourth byte of each RGBA pixel, so the walk starts at 3 and the colour bytes
    // stay as they were. The argument is a copy, so the caller's image is not changed.
    for (size_t at = 3; at < rgba.size(); at += 4) rgba[at] = 0;
    return rgba;
}

// Adds up both levels, so a table row can name a message without its level. The levels themselves
// are checked in WakeMessagesWithLevelAndContext.
bool Logged(const engine::LogCapture& log, const std::string& prefix) {
    return CountLogged(log, LogLevel::Warning, prefix) + CountLogged(log, LogLevel::Error, prefix) > 0;
}

TEST(CanvasSetUp, CodeDefaultsAndEditorGroups) {
    // Built outside any scene, so no set-up has run and the values read here are the plain member
    // defaults.
    PelmoMasking c;
    EXPECT_FALSE(c.enableTouch);
    EXPECT_FALSE(c.stopTouch);
    EXPECT_FALSE(c.isInitialAlphaZero);
    EXPECT_EQ(c.paintLayerMask, 1);
    EXPECT_FALSE(c.isFollowObject);
    EXPECT_TRUE(c.connectBrushStokes);
    EXPECT_EQ(c.paintColor, (engine::Color32{0, 0, 0, 0}));
    EXPECT_EQ(c.brushSize, 24);
    EXPECT_TRUE(c.realTimeTexUpdate);
    EXPECT_FLOAT_EQ(c.textureUpdateSpeed, 0.1f);
    EXPECT_FLOAT_EQ(c.brushAlphaStrength, 0.01f);
    EXPECT_EQ(c.drawMode, DrawMode::Default);
    EXPECT_EQ(c.canvasSizeAdjust, (engine::Vector2{0, 0}));
    EXPECT_EQ(c.selectedBrush, 0);
    EXPECT_EQ(c.gridResolution, 128);
    EXPECT_FLOAT_EQ(c.resolutionScaler, 1);
    EXPECT_EQ(c.overrideWidth, 1024);
    EXPECT_EQ(c.overrideHeight, 768);
    EXPECT_FLOAT_EQ(c.Complete, 0);
    EXPECT_FALSE(c.completed);
    EXPECT_FALSE(c.textureNeedsUpdate);
    // 24 / 4. The value matters later: set-up from a template leaves it at this default, whatever
    // brush size the template has.
    EXPECT_EQ(c.state().brushSizeDiv4, 6);
    // A starting value only. Set-up replaces it with the texture width divided by gridResolution,
    // as GridSizeFollowsTheTextureWidth shows.
    EXPECT_EQ(c.state().gridSize, 10);
    EXPECT_EQ(c.state().checkAlphaValue, 30);

    std::vector<std::string> headers;
    int fields = 0;
    for (const auto& g : PelmoMasking::EditorGroups()) {
        headers.push_back(g.header);
        fields += int(g.fields.size());
    }
    // Compares whole vectors, so the order of the groups counts as well as their names.
    EXPECT_EQ(headers, (std::vector<std::string>{"Mouse or Touch", "Brush Settings", "Options", "Custom Brushes",
                                                 "Line Drawing", "Overrides"}));
    // A total over all groups: adding or removing an editable field means changing this number
    // too.
    EXPECT_EQ(fields, 27);
}

TEST(CanvasSetUp, TextureSizeTable) {
    struct Case {
        const char* what;
        bool image;
        bool overrideResolution;
        int overrideWidth, overrideHeight;
        // When the screen decides the size, a scaler of 2 turns 1080 x 1920 into 2160 x 3840.
        // Together with an override it is put back to 1, so 300 x 200 stays as it is.
        float scaler;
        int width, height;
        std::vector<std::string> messages;  // prefixes that must be logged
    };
    const Case cases[] = {
        {"image decides", true, false, 1024, 768, 1, 512, 1024, {}},
        {"image beats override",
         true,
         true,
         1024,
         768,
         1,
         512,
         1024,
         {"overrideResolution is not used, when canvas texture is assiged to material"}},
        {"override", false, true, 300, 200, 1, 300, 200, {}},
        {"width 9000 -> 1 -> 4", false, true, 9000, 200, 1, 4, 200, {"Invalid overrideWidth:9000"}},
        {"width 5000 -> 4096",
         false,
         true,
         5000,
         200,
         1,
         4096,
         200,
         {"overrideWidth or overrideWidth is invalid - clamping to 4 or 4096"}},
        {"height -5 -> 1 -> 4", false, true, 300, -5, 1, 300, 4, {"Invalid overrideHeight:-5"}},
        {"scaler reset by override",
         false,
         true,
         300,
         200,
         2,
         300,
         200,
         {"Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to default (1)"}},
        {"screen", false, false, 1024, 768, 1, 1080, 1920, {}},
        {"screen twice", false, false, 1024, 768, 2, 2160, 3840, {}},
    };
    // Override sizes pass two stages. Validation replaces 9000 or -5 by 1, which the clamp then
    // raises to 4. A width of 5000 gets through validation and is cut to 4096 by the clamp, with a
    // message of its own.
    for (const Case& c : cases) {
        CanvasScene scene;
        PelmoMaskingProps props;
        props.overrideResolution = c.overrideResolution;
        props.overrideWidth = c.overrideWidth;
        props.overrideHeight = c.overrideHeight;
        props.resolutionScaler = c.scaler;
        PelmoMasking& canvas = scene.AddCanvas(props, c.image ? PatternImage(512, 1024) : nullptr);
        const auto& s = canvas.state();
        EXPECT_EQ(s.texWidth, c.width) << c.what;
        EXPECT_EQ(s.texHeight, c.height) << c.what;
        EXPECT_EQ(s.pixels.size(), size_t(c.width) * c.height * 4) << c.what;
        EXPECT_EQ(s.drawingTexture->width(), c.width) << c.what;
        EXPECT_EQ(s.drawingTexture->height(), c.height) << c.what;
        // The clearing copy exists only when the slot held an image. Without one it stays empty,
        // which other code has to expect.
        EXPECT_EQ(s.clearPixels.size(), c.image ? s.pixels.size() : 0u) << c.what;
        for (const auto& m : c.messages) EXPECT_TRUE(Logged(scene.log, m)) << c.what << ": " << m;
        // 9000 is already 1 after validation: no clamping error on top.
        if (c.overrideWidth == 9000 || c.overrideHeight == -5) {
            EXPECT_FALSE(Logged(scene.log, "overrideWidth or overrideWidth is invalid")) << c.what;
        }
        if (c.overrideResolution) {
            EXPECT_FLOAT_EQ(canvas.resolutionScaler, 1) << c.what;
        }
    }
}

TEST(CanvasSetUp, WakeMessagesWithLevelAndContext) {
    struct Case {
        const char* text;
        LogLevel level;
        bool canvasContext;
    };
    // Everything missing or mis-set at once; each message is logged once.
    CanvasScene scene(/*camera=*/false, /*eventSystem=*/false);
    PelmoMaskingProps props;
    // Needs useThreshold and useMaskLayerOnly together. Only the first is set here, which is
    // enough to bring up the warning.
    props.getAreaSize = true;
    props.useThreshold = true;
    props.paintLayerMask = 0;
    props.overrideResolution = true;
    // One size below the valid range and one above it, so both directions of the check are
    // covered, each with its own message.
    props.overrideWidth = -1;
    props.overrideHeight = 9999;
    props.resolutionScaler = 0.5f;
    // Leaves out the collider, the mesh and the image, which brings up the last two messages in
    // the list.
    scene.AddCanvas(props, nullptr, {.collider = false, .mesh = false});
    const Case expected[] = {
        {"GameObject EventSystem is missing from scene, will have problems with the UI", LogLevel::Error, true},
        {"MainCamera not founded, you must have 1 camera active & tagged as MainCamera", LogLevel::Error, true},
        {"getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, getAreaSize might not "
         "work",
         LogLevel::Warning, true},
        {"paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is", LogLevel::Warning, true},
        {"Invalid overrideWidth:-1", LogLevel::Warning, true},
        {"Invalid overrideHeight:9999", LogLevel::Warning, true},
        {"Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to default (1)",
         LogLevel::Warning, false},
        {"Custom mesh used, but connectBrushStokes is enabled, it can cause problems on the mesh borders wrapping",
         LogLevel::Warning, false},
        {"MeshCollider is missing, won't be able to raycast to canvas object", LogLevel::Error, false},
        {"Mesh or MeshFilter is missing, won't be able to see the canvas object", LogLevel::Warning, false},
    };
    // In this order, and nothing else.
    ASSERT_EQ(scene.log.lines().size(), std::size(expected));
    // The count was asserted just above, so indexing the log with k stays inside it. Without that
    // stop, a shorter log would be read past its end.
    for (size_t k = 0; k < std::size(expected); ++k) {
        const auto& line = scene.log.lines()[k];
        EXPECT_EQ(line.text, expected[k].text);
        EXPECT_EQ(line.level, expected[k].level) << line.text;
        // Some messages are logged without an object. For those the expected context is an empty
        // string instead of the canvas's name.
        EXPECT_EQ(line.context, expected[k].canvasContext ? "Canvas" : "") << line.text;
    }
}

TEST(CanvasSetUp, ValidationIsQuietForACompleteScene) {
    CanvasScene scene;
    PelmoMaskingProps props;
    // On by default, and on its own enough to log the warning about custom meshes, so a quiet
    // set-up has to turn it off.
    props.connectBrushStokes = false;
    props.getAreaSize = true;
    props.useThreshold = true;
    props.useMaskLayerOnly = true;
    scene.AddCanvas(props, PatternImage(64, 32));
    // The failure text is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(scene.log.lines().empty()) << scene.log.lines().front().text;
}

TEST(CanvasSetUp, MaterialWithoutTheSlotIsFatalButSetUpGoesOn) {
    CanvasScene scene;
    engine::GameObject& o = scene.world.Create("Odd");
    // The material offers only _BaseMap, so the canvas finds no _MainTex slot to read an image
    // from or to show its texture in.
    o.Add<engine::MeshRenderer>(
        {.sharedMaterial = std::make_shared<engine::Material>("Other", std::vector<std::string>{"_BaseMap"})});
    // The override supplies a size, as no image can. The buffers are still allocated: 16 * 8 * 4 =
    // 512 bytes.
    PelmoMasking& canvas = o.Add<PelmoMasking>({.overrideResolution = true, .overrideWidth = 16, .overrideHeight = 8});
    EXPECT_TRUE(scene.log.Contains(LogLevel::Error, "Fatal error: Current shader doesn't have a property: '_MainTex'"));
    EXPECT_EQ(canvas.state().texWidth, 16);
    EXPECT_EQ(canvas.state().pixels.size(), 16u * 8 * 4);
}

TEST(CanvasSetUp, ImageCanvasStartsTransparentOverItsImage) {
    CanvasScene scene;
    auto image = PatternImage(40, 20);
    PelmoMasking& canvas = scene.AddCanvas({.isInitialAlphaZero = true}, image);
    const auto& s = canvas.state();
    EXPECT_TRUE(s.usingClearingImage);
    // The clearing copy keeps the image's own alphas. The working buffer below has the same
    // colours with alpha 0, and painting brings the picture back from the copy.
    EXPECT_EQ(s.clearPixels, image->pixels());
    EXPECT_EQ(s.pixels, WithAlphaZero(image->pixels()));
    // Shown through the renderer's own material, already uploaded.
    auto& material = canvas.GetComponent<engine::MeshRenderer>()->material();
    EXPECT_EQ(material.GetTexture("_MainTex"), s.drawingTexture);
    // Nothing has been stepped since AddCanvas, so the first upload is part of set-up itself.
    EXPECT_EQ(s.drawingTexture->pixels(), s.pixels);
    EXPECT_EQ(s.drawingTexture->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(s.drawingTexture->wrapMode, engine::TextureWrapMode::Clamp);
    // The template's material still holds the layer image.
    EXPECT_EQ(canvas.GetComponent<engine::MeshRenderer>()->sharedMaterial->GetTexture("_MainTex"), image);
}

TEST(CanvasSetUp, ClearImageRestoresTheImageOrFillsWhite) {
    for (bool withImage : {true, false}) {
        CanvasScene scene;
        PelmoMasking& canvas = scene.AddCanvas({.isInitialAlphaZero = true,
                                                .paintColor = {0, 0, 0, 77},
                                                .overrideResolution = !withImage,
                                                .overrideWidth = 30,
                                                .overrideHeight = 20},
                                               withImage ? PatternImage(30, 20) : nullptr);
        // Changes the buffer first, so that the clear has something to undo.
        canvas.DrawCircle(10, 10);
        canvas.ClearImage();
        const auto& s = canvas.state();
        if (withImage) {
            // The image comes back with its own alphas, although isInitialAlphaZero is set: that
            // option affects set-up, not this call.
            EXPECT_EQ(s.pixels, s.clearPixels);
        } else {
            EXPECT_EQ(s.pixels, std::vector<uint8_t>(30 * 20 * 4, 255));
        }
        // No frame runs between the clear and this check, so ClearImage has to upload by itself.
        EXPECT_EQ(s.drawingTexture->pixels(), s.pixels) << "uploaded";
    }
}

TEST(CanvasSetUp, ClearWithAlphaZeroKeepsColourAndUploads) {
    CanvasScene scene;
    // isInitialAlphaZero is left off here, so the zero alphas checked below must come from the
    // call and not from set-up.
    PelmoMasking& canvas = scene.AddCanvas({}, PatternImage(30, 20));
    canvas.ClearImageWithAlphaZero();
    EXPECT_EQ(canvas.state().pixels, WithAlphaZero(canvas.state().clearPixels));
    EXPECT_EQ(canvas.state().drawingTexture->pixels(), canvas.state().pixels);
}

TEST(CanvasSetUp, ClearImageWithImageShowsTheWholeImageAtOnce) {
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({.isInitialAlphaZero = true}, PatternImage(30, 20));
    // Raised by hand to show that this call uploads without touching the flag. An upload through
    // the frame work clears it.
    canvas.textureNeedsUpdate = true;
    canvas.ClearImageWithImage();
    EXPECT_EQ(canvas.state().pixels, canvas.state().clearPixels);
    EXPECT_EQ(canvas.state().drawingTexture->pixels(), canvas.state().clearPixels);
    EXPECT_TRUE(canvas.textureNeedsUpdate) << "left as it was";
}

TEST(CanvasSetUp, PlainCanvasClearsWithImageOrAlphaZeroWithoutFailing) {
    // A canvas without an image has nothing to restore: it falls back to the
    // clear colour, says so, and keeps its buffers intact.
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({.overrideResolution = true, .overrideWidth = 12, .overrideHeight = 6},
                                           nullptr);
    canvas.ClearImageWithAlphaZero();
    // Without an image the colour bytes are the white of the clear colour, and only each fourth
    // byte, the alpha, is 0.
    for (size_t at = 0; at < canvas.state().pixels.size(); ++at)
        ASSERT_EQ(canvas.state().pixels[at], at % 4 == 3 ? 0 : 255);
    // Starts from alpha 0, left by the call before, so a fallback that did nothing would be
    // noticed: all 288 bytes must become 255.
    canvas.ClearImageWithImage();
    EXPECT_EQ(canvas.state().pixels, std::vector<uint8_t>(12 * 6 * 4, 255));
    EXPECT_TRUE(scene.log.Contains(
        LogLevel::Warning, "ClearImageWithImage: the canvas has no clearing image, clearing to the clear colour"));
}

TEST(CanvasSetUp, BrushValuesTable) {
    struct Case {
        int size;
        // For a brush size b the columns are b * 2, b * b, b * b * 4 and b / 4 in whole numbers.
        // Size 7 gives 14, 49, 196 and 1. The size is first held to the range 1 to 999, so 0 and
        // -3 act as 1, and 5000 as 999.
        int brush, x1, xx, x4, div4;
    };
    const Case cases[] = {
        {0, 1, 2, 1, 4, 0},
        {1, 1, 2, 1, 4, 0},
        {7, 7, 14, 49, 196, 1},
        {24, 24, 48, 576, 2304, 6},
        {999, 999, 1998, 998001, 3992004, 249},
        {5000, 999, 1998, 998001, 3992004, 249},
        {-3, 1, 2, 1, 4, 0},
    };
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({}, PatternImage(8, 8));
    // One canvas goes through all the sizes, so each call has to recompute every derived value;
    // one left over from the previous size would show.
    for (const Case& c : cases) {
        canvas.SetBrushSize(c.size);
        const auto& s = canvas.state();
        EXPECT_EQ(canvas.brushSize, c.brush) << c.size;
        EXPECT_EQ(s.brushSizeX1, c.x1) << c.size;
        EXPECT_EQ(s.brushSizeXbrushSize, c.xx) << c.size;
        EXPECT_EQ(s.brushSizeX4, c.x4) << c.size;
        EXPECT_EQ(s.brushSizeDiv4, c.div4) << c.size;
    }
}

TEST(CanvasSetUp, TemplateBrushSizeLeavesTheLineCadenceAlone) {
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({.brushSize = 40}, PatternImage(8, 8));
    EXPECT_EQ(canvas.state().brushSizeX4, 6400);
    EXPECT_EQ(canvas.state().brushSizeX1, 80);
    // Size 40 would give 10, yet the default 6 remains: set-up derives the other brush values but
    // not this one. Only SetBrushSize updates it, so the same size can space its stamps
    // differently depending on how it was set.
    EXPECT_EQ(canvas.state().brushSizeDiv4, 6);
}

TEST(CanvasSetUp, CanvasSizeAdjustScalesOnEverySetUp) {
    CanvasScene scene;
    // The screen has to be resized before AddCanvas, because set-up reads its size while the
    // canvas is being added.
    scene.world.screen().width = 540;
    scene.world.screen().height = 960;
    PelmoMasking& canvas = scene.AddCanvas({.canvasSizeAdjust = {10, -4}}, nullptr);
    // 960 / 480 = 2: the adjustment doubles, then adds to the screen size.
    EXPECT_EQ(canvas.canvasSizeAdjust, (engine::Vector2{20, -8}));
    // 540 + 20 = 560 for the width, and 960 - 8 = 952 for the height.
    EXPECT_EQ(canvas.state().texWidth, 560);
    EXPECT_EQ(canvas.state().texHeight, 952);
    // The scaled adjustment was written back to the field, so a second set-up doubles it again: 20
    // becomes 40, and the width grows to 540 + 40 = 580. Calling this repeatedly is therefore not
    // neutral for such a canvas.
    canvas.InitializeEverything();
    EXPECT_EQ(canvas.canvasSizeAdjust, (engine::Vector2{40, -16}));
    EXPECT_EQ(canvas.state().texWidth, 580);
}

TEST(CanvasSetUp, ScreenSizeWithoutPixelsIsClampedNotAllocated) {
    CanvasScene scene;
    scene.world.screen().width = 100;
    scene.world.screen().height = 480;  // the adjustment is taken as it is
    // 100 - 150 = -50. The width must be caught before it is used to size a buffer, where a
    // negative value would turn into a huge one.
    PelmoMasking& canvas = scene.AddCanvas({.canvasSizeAdjust = {-150, 0}}, nullptr);
    EXPECT_EQ(CountLogged(scene.log, LogLevel::Error, "Canvas size -50x480 from the screen is invalid"), 1);
    EXPECT_EQ(canvas.state().texWidth, 1);
    // Only the bad side is raised to 1. The height keeps its 480, so the buffer holds 480 pixels
    // of 4 bytes.
    EXPECT_EQ(canvas.state().pixels.size(), 480u * 4);
}

TEST(CanvasSetUp, GridSizeFollowsTheTextureWidth) {
    struct Case {
        int resolution, gridSize;
    };
    // 512 / 128 = 4 and 512 / 10 = 51, the rest being dropped. A resolution of 1000 exceeds the
    // width and gives 0, and 0 itself gives 0 instead of a division by zero, so a grid size of 0
    // is a value to reckon with.
    for (Case c : {Case{128, 4}, {10, 51}, {1000, 0}, {0, 0}}) {
        CanvasScene scene;
        PelmoMasking& canvas = scene.AddCanvas({.gridResolution = c.resolution}, PatternImage(512, 16));
        EXPECT_EQ(canvas.state().gridSize, c.gridSize) << c.resolution;
    }
}

TEST(CanvasSetUp, SetCanvasImageStartsOverFromTheNewImage) {
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({.isInitialAlphaZero = true, .paintColor = {0, 0, 0, 255}},
                                           PatternImage(40, 20));
    canvas.DrawCircle(30, 10);
    // Holding the old texture keeps it alive, so the new one cannot be created at the same address
    // and pass for the old one in the comparison below.
    auto before = canvas.state().drawingTexture;
    auto next = PatternImage(64, 48);
    canvas.SetCanvasImage(next);
    const auto& s = canvas.state();
    EXPECT_EQ(s.texWidth, 64);
    EXPECT_EQ(s.texHeight, 48);
    EXPECT_EQ(s.clearPixels, next->pixels());
    EXPECT_EQ(s.pixels, WithAlphaZero(next->pixels()));
    EXPECT_NE(s.drawingTexture, before);
    // One less than the 30 that CodeDefaultsAndEditorGroups finds on a fresh canvas: the new image
    // replaces buffers and texture but leaves this count running.
    EXPECT_EQ(s.checkAlphaValue, 29) << "the countdown is not reset";
}

TEST(CanvasSetUp, SecondSetUpStartsOverFromTheSameImage) {
    // With its own texture in the slot the canvas goes back to the image it
    // was set up from rather than reading its painted (here: transparent)
    // picture as the new clearing image.
    CanvasScene scene;
    auto image = PatternImage(40, 20);
    PelmoMasking& canvas = scene.AddCanvas({.isInitialAlphaZero = true, .paintColor = {0, 0, 0, 255}}, image);
    canvas.DrawCircle(30, 10);
    // By now the slot holds the canvas's own drawing texture. Reading that as the clearing image
    // would lose the original alphas for good.
    canvas.InitializeEverything();
    const auto& s = canvas.state();
    EXPECT_EQ(s.clearPixels, image->pixels());
    EXPECT_EQ(s.pixels, WithAlphaZero(image->pixels()));
    EXPECT_EQ(s.drawingTexture->pixels(), s.pixels);
    // Painting with 255 still reveals the image.
    canvas.DrawCircle(30, 10);
    // The byte index is (10 * 40 + 30) * 4 + 3 = 1723. A paint alpha of 255 brings back the
    // image's own alpha at that pixel, which need not be 255.
    EXPECT_EQ(AlphaAt(canvas, 30, 10), image->pixels()[(10 * 40 + 30) * 4 + 3]);
}

TEST(CanvasSetUp, SecondSetUpOfAPlainCanvasStaysPlain) {
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({.overrideResolution = true, .overrideWidth = 20, .overrideHeight = 10},
                                           nullptr);
    // The slot was empty at the first set-up but now holds the canvas's own texture, which must
    // not be mistaken for an image supplied from outside.
    canvas.InitializeEverything();
    EXPECT_FALSE(canvas.state().usingClearingImage);
    EXPECT_TRUE(canvas.state().clearPixels.empty());
    EXPECT_EQ(canvas.state().pixels, std::vector<uint8_t>(20 * 10 * 4, 255));
}

TEST(CanvasSetUp, ClearAlphaPlaneFollowsEveryChangeOfTheClearingImage) {
    // The revealing stamp reads the clearing image's alpha plane: after each
    // way the clearing image is set, kept or dropped the plane holds its
    // alphas, and a stamp gives the bytes of one that reads the image itself.
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({.isInitialAlphaZero = true, .paintColor = {0, 0, 0, 255}},
                                           PatternImage(40, 20));
    // Changes the slot behind the canvas's back. The canvas does not take the new image until
    // ReadClearingImage is called.
    auto slot = [&](engine::AssetRef<engine::Texture> image) {
        canvas.GetComponent<engine::MeshRenderer>()->material().SetTexture("_MainTex", std::move(image));
    };
    struct Step {
        const char* what;
        // The steps run in table order on one canvas, each starting from what the previous one
        // left, so they cannot be reordered or run singly.
        std::function<void()> change;
    };
    const Step steps[] = {
        {"first set-up", [] {}},
        {"set up again from the kept image", [&] { canvas.InitializeEverything(); }},
        {"another image read in place",
         [&] {
             slot(SolidImage(40, 20, {9, 8, 7, 0}));
             canvas.ReadClearingImage();
         }},
        {"an image of the wrong size read (kept)",
         [&] {
             // 8 x 8 does not fit the 40 x 20 canvas, so the image read in the step before stays
             // in use, and the plane has to go on matching it.
             slot(PatternImage(8, 8));
             canvas.ReadClearingImage();
         }},
        {"SetCanvasImage, new size", [&] { canvas.SetCanvasImage(PatternImage(64, 48)); }},
        {"SetCanvasImage, same size",
         [&] {
             // The size stays 64 x 48, so a plane rebuilt only on a change of size would still
             // hold the old alphas. The uniform 140 would give that away.
             canvas.SetCanvasImage(SolidImage(64, 48, {1, 2, 3, 140}));
         }},
    };
    for (const Step& step : steps) {
        step.change();
        const auto& s = canvas.state();
        std::vector<uint8_t> alphas;
        for (size_t at = 3; at < s.clearPixels.size(); at += 4) alphas.push_back(s.clearPixels[at]);
        // Stops the test on a mismatch, since the stamps that follow depend on this plane.
        ASSERT_EQ(s.clearAlpha, alphas) << step.what;

        // Gives both sides the same start: the stamps before this step are wiped, and `expected`
        // is then copied from the cleared buffer.
        canvas.ClearImageWithAlphaZero();
        std::vector<uint8_t> expected = s.pixels;
        // The surface holds raw pointers into `expected` and the clearing image, so neither may be
        // resized or replaced while the stamps are made. It takes alphas from the image's RGBA
        // bytes and not from the separate plane.
        PaintSurface fromImage{expected.data(), s.texWidth, s.texHeight, s.clearPixels.data()};
        // The second centre, (2, 3), is closer to the corner than the brush size of 24, so the
        // stamp is cut off at two edges as well.
        for (auto [x, y] : {std::pair{s.texWidth / 2, s.texHeight / 2}, std::pair{2, 3}}) {
            StampCircleAlpha(fromImage, CircleBrush::FromSize(canvas.brushSize), x, y, 255);
            canvas.DrawCircle(x, y);
        }
        EXPECT_EQ(s.pixels, expected) << step.what;
    }
    // Called directly, so that the canvas object still exists and its released state can be
    // inspected.
    canvas.OnDestroy();
    EXPECT_TRUE(canvas.state().clearAlpha.empty());
}

TEST(CanvasSetUp, PlainCanvasHasNoClearAlphaPlane) {
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({.overrideResolution = true, .overrideWidth = 20, .overrideHeight = 10},
                                           nullptr);
    // The second set-up finds the canvas's own texture in the slot, which must not lead to an
    // alpha plane either.
    canvas.InitializeEverything();
    EXPECT_TRUE(canvas.state().clearAlpha.empty());
}

TEST(CanvasSetUp, CopiesGetTheirOwnTextureAndBuffers) {
    CanvasScene scene;
    auto image = PatternImage(40, 20);
    PelmoMasking& original = scene.AddCanvas({.isInitialAlphaZero = true, .paintColor = {0, 0, 0, 255}}, image);
    original.DrawCircle(30, 10);
    original.textureNeedsUpdate = false;
    PelmoMasking& copy = scene.world.Instantiate(original);
    EXPECT_NE(copy.state().drawingTexture, original.state().drawingTexture);
    EXPECT_EQ(copy.isInitialAlphaZero, true);
    // The copy starts its own countdown at 30 and does not take over the original's, which has
    // already painted.
    EXPECT_EQ(copy.state().checkAlphaValue, 30);
    // The copy starts from what its material slot showed: the original's
    // texture, a separate picture from now on.
    copy.DrawCircle(5, 5);
    // (5, 5) lies about 25.5 pixels from the original's circle at (30, 10), just beyond the brush
    // size of 24, so alpha there could only come from the copy writing into a shared buffer.
    EXPECT_EQ(AlphaAt(original, 5, 5), 0);
    // The original's own material must still show its own texture: putting the copy's texture into
    // a shared material would have replaced it.
    EXPECT_EQ(original.GetComponent<engine::MeshRenderer>()->material().GetTexture("_MainTex"),
              original.state().drawingTexture);
}

TEST(CanvasSetUp, DestroyReleasesTextureAndBuffers) {
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({}, PatternImage(40, 20));
    // A weak pointer does not keep the texture alive. It expires only once the canvas and the
    // material have both let go.
    std::weak_ptr<engine::Texture> texture = canvas.state().drawingTexture;
    engine::Destroy(canvas.gameObject());
    // The step completes the destruction. From here on the `canvas` reference must not be used.
    scene.world.Step();
    EXPECT_TRUE(texture.expired());
}

TEST(CanvasSetUp, SetBrushAlphaStrengthChangesNoStamp) {
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({}, PatternImage(8, 8));
    canvas.SetBrushAlphaStrength(0.5f);
    EXPECT_FLOAT_EQ(canvas.brushAlphaStrength, 0.01f);
    // 255 / 0.5 = 510. The setter changes only this derived value, and the field it is named after
    // keeps its default of 0.01.
    EXPECT_FLOAT_EQ(canvas.state().brushAlphaLerpVal, 510.0f);
}

TEST(CanvasSetUp, DrawModeSetters) {
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({}, PatternImage(8, 8));
    struct Case {
        // A pointer to member, so that one loop can call all six setters on the same canvas.
        void (PelmoMasking::*set)();
        DrawMode mode;
    };
    const Case cases[] = {{&PelmoMasking::SetDrawModeShapes, DrawMode::CustomBrush},
                          {&PelmoMasking::SetDrawModeFill, DrawMode::FloodFill},
                          {&PelmoMasking::SetDrawModePattern, DrawMode::Pattern},
                          {&PelmoMasking::SetDrawModeLine, DrawMode::ShapeLines},
                          {&PelmoMasking::SetDrawModeEraser, DrawMode::Eraser},
                          {&PelmoMasking::SetDrawModeBrush, DrawMode::Default}};
    // The setter for Default comes last. A new canvas already starts in that mode, so at the front
    // of the table it would pass without doing anything.
    for (const Case& c : cases) {
        (canvas.*c.set)();
        EXPECT_EQ(canvas.drawMode, c.mode);
    }
    // The first row did select CustomBrush, so choosing that mode is not enough to load a brush
    // image.
    EXPECT_FALSE(canvas.state().customBrush.loaded()) << "switching modes loads no brush image";
}

}  // namespace
