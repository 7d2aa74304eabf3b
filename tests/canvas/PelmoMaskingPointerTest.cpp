// The per-frame pointer work: mouse and touch strokes, joins and gaps, the
// interface in the way, line mode, the followed object and the upload cadence.
#include <gtest/gtest.h>

#include <set>

#include "canvas/LineWalk.h"
#include "canvas/PelmoMasking.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/canvas/CanvasScene.h"

using engine::TouchPhase;
using engine::Vector2;
using Points = std::vector<std::pair<int, int>>;

namespace {

// 200 x 100 picture, transparent at the start, painted with alpha 9 by
// size-1 stamps (the pixel and its left and lower neighbours), so every
// stamp centre shows. The cadence stays the default 6.
struct StrokeScene {
    // Members are built in declaration order, and the canvas is made by calling into this scene,
    // so the scene has to stay first.
    CanvasScene scene;
    PelmoMasking& canvas;
    explicit StrokeScene(PelmoMaskingProps props = Stroke()) : canvas(scene.AddCanvas(props, PatternImage(200, 100))) {}
    static PelmoMaskingProps Stroke() {
        PelmoMaskingProps p;
        p.isInitialAlphaZero = true;
        p.paintColor = {0, 0, 0, 9};
        p.brushSize = 1;
        return p;
    }
    Vector2 At(float x, float y) const { return scene.ScreenAt(canvas, x, y); }
    // The 200, 100 and 9 repeat the picture size of the constructor and the paint alpha of
    // Stroke(). A change in one place has to be made in the other, or every comparison fails.
    std::vector<uint8_t> Expect(const Points& centres) const { return ExpectedPlusStamps(200, 100, centres, 9); }
};

// Calls WalkLine directly, so a test using it checks which segment was joined and not how the
// stamps are spaced along it. The spacing is pinned by the hand-written centres in the mouse drag
// test. The end points are listed separately by the callers.
Points LineStamps(int x0, int y0, int x1, int y1, int cadence = 6) {
    Points out;
    WalkLine(x0, y0, x1, y1, cadence, [&](int x, int y) { out.push_back({x, y}); });
    return out;
}

// Takes the first list by value and appends to that copy, so a shared list such as the const
// `ends` below can be joined and still be used unchanged in other cases.
Points Join(Points a, const Points& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CanvasPointer, MouseDragStampsAndJoinsWithTheCadence) {
    StrokeScene s;
    s.scene.MouseDown(s.At(10, 10));
    EXPECT_EQ(AlphaMap(s.canvas), s.Expect({{10, 10}})) << "a press stamps once, no line to the last press";
    s.scene.MouseMove(s.At(40, 10));
    // With cadence 6 the first joining stamp sits 6 pixels from the press, at x = 16, and the next
    // ones follow every 7 pixels: 23, 30 and 37. The drag's own end, 40, is stamped as well.
    EXPECT_EQ(AlphaMap(s.canvas), s.Expect({{10, 10}, {40, 10}, {16, 10}, {23, 10}, {30, 10}, {37, 10}}));
    // Compares the texture's bytes with the working buffer. A stamp reaches the buffer first, and
    // the two agree only after an upload, which also clears textureNeedsUpdate.
    EXPECT_EQ(s.canvas.state().drawingTexture->pixels(), s.canvas.state().pixels) << "uploaded in the same frame";
    EXPECT_FALSE(s.canvas.textureNeedsUpdate);
}

// On a phone the canvas's mouse path is driven by the first finger; either
// path sees one finger's stroke once, and a second finger does not paint
// through the mouse.
TEST(CanvasPointer, AFingerPaintsEitherPathOnce) {
    struct Case {
        const char* what;
        bool enableTouch;
        bool finger;
        bool secondFinger;  // moving elsewhere meanwhile
    };
    const Case cases[] = {
        {"mouse path, the mouse", false, false, false},
        {"mouse path, a finger", false, true, false},
        {"mouse path, a finger and a second one", false, true, true},
        {"touch path, a finger", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StrokeScene s({.enableTouch = c.enableTouch, .isInitialAlphaZero = true, .paintColor = {0, 0, 0, 9},
                       .brushSize = 1});
        auto& scene = s.scene;
        if (c.finger) {
            scene.Touch(0, TouchPhase::Began, s.At(10, 10));
            // The second finger goes down and moves in the far corner, so any paint from it, or a
            // line towards it, would add alpha that the expected map does not have.
            if (c.secondFinger) scene.Touch(1, TouchPhase::Began, s.At(150, 80));
            scene.Touch(0, TouchPhase::Moved, s.At(40, 10));
            if (c.secondFinger) scene.Touch(1, TouchPhase::Moved, s.At(150, 60));
            // The finger lifts where it last moved to, so the release must add neither a stamp nor
            // another line.
            scene.Touch(0, TouchPhase::Ended, s.At(40, 10));
        } else {
            scene.MouseDown(s.At(10, 10));
            scene.MouseMove(s.At(40, 10));
            scene.MouseUp(s.At(40, 10));
        }
        // The same six centres as in the plain mouse drag. All four cases share this one list,
        // which is what makes the two input paths interchangeable for a single finger.
        const Points one{{10, 10}, {40, 10}, {16, 10}, {23, 10}, {30, 10}, {37, 10}};
        EXPECT_EQ(AlphaMap(s.canvas), s.Expect(one));
    }
}

TEST(CanvasPointer, GapsAndNewPressesTable) {
    struct Case {
        const char* what;
        bool touch;
        bool liftBetween;  // a new press instead of sliding off and back
        Points expected;
    };
    // From (10, 10) to (60, 50), either off the canvas and back while held,
    // or lifting and pressing again.
    const Points ends{{10, 10}, {60, 50}};
    const Case cases[] = {
        {"mouse off and back: no join", false, false, ends},
        {"touch off and back: joined across", true, false, Join(ends, LineStamps(10, 10, 60, 50))},
        {"mouse new press: no join", false, true, ends},
        {"touch new press: no join", true, true, ends},
    };
    for (const Case& c : cases) {
        StrokeScene s({.enableTouch = c.touch, .isInitialAlphaZero = true, .paintColor = {0, 0, 0, 9}, .brushSize = 1});
        auto& scene = s.scene;
        if (!c.touch) {
            scene.MouseDown(s.At(10, 10));
            if (c.liftBetween) {
                scene.MouseUp(s.At(10, 10));
                scene.MouseDown(s.At(60, 50));
            } else {
                // Leaving the canvas with the button held ends the mouse stroke's join: the return
                // at (60, 50) stamps on its own, as a new press would.
                scene.MouseMove(scene.OffCanvas());
                scene.MouseMove(s.At(60, 50));
            }
        } else {
            scene.Touch(0, TouchPhase::Began, s.At(10, 10));
            if (c.liftBetween) {
                scene.Touch(0, TouchPhase::Ended, s.At(10, 10));
                scene.Touch(0, TouchPhase::Began, s.At(60, 50));
            } else {
                // A finger keeps its last painted point while it is off the canvas, so the return
                // is joined straight from (10, 10) to (60, 50). This is the one row where sliding
                // off and lifting give different pictures.
                scene.Touch(0, TouchPhase::Moved, scene.OffCanvas());
                scene.Touch(0, TouchPhase::Moved, s.At(60, 50));
            }
        }
        EXPECT_EQ(AlphaMap(s.canvas), s.Expect(c.expected)) << c.what;
    }
}

TEST(CanvasPointer, EachFingerKeepsItsOwnStroke) {
    StrokeScene s({.enableTouch = true, .isInitialAlphaZero = true, .paintColor = {0, 0, 0, 9}, .brushSize = 1});
    // Both touches are queued before a single Step, so the canvas meets two fingers in the same
    // frame. Had the fingers shared one last point, a line between (10, 10) and (100, 80) would
    // show up in the map.
    s.scene.input().PushTouch(0, TouchPhase::Began, s.At(10, 10));
    // Ids 0 and 3 leave a gap on purpose: a stroke belongs to the finger's id, and not to its
    // place in the list of current touches.
    s.scene.input().PushTouch(3, TouchPhase::Began, s.At(100, 80));
    s.scene.world.Step();
    s.scene.input().PushTouch(0, TouchPhase::Moved, s.At(30, 10));
    s.scene.input().PushTouch(3, TouchPhase::Moved, s.At(100, 60));
    s.scene.world.Step();
    EXPECT_EQ(AlphaMap(s.canvas),
              s.Expect(Join(Join({{10, 10}, {100, 80}, {30, 10}, {100, 60}}, LineStamps(10, 10, 30, 10)),
                            LineStamps(100, 80, 100, 60))));
}

TEST(CanvasPointer, FingerIdsBeyondTheSlotsAreIgnored) {
    StrokeScene s({.enableTouch = true, .isInitialAlphaZero = true, .paintColor = {0, 0, 0, 9}, .brushSize = 1});
    s.scene.Touch(25, TouchPhase::Began, s.At(10, 10));
    s.scene.Touch(25, TouchPhase::Moved, s.At(40, 10));
    EXPECT_EQ(PaintedCount(s.canvas), 0);
    // Two events with id 25 have arrived by now, yet one warning is expected, so the message must
    // not be repeated on each frame of a long touch.
    EXPECT_EQ(CountLogged(s.scene.log, engine::LogLevel::Warning, "Touch with finger id 25 is ignored"), 1);
    s.scene.Touch(25, TouchPhase::Ended, s.At(40, 10));
    // Id 19 still paints, so the limit on ids lies above 19 and no higher than 25. The ignored
    // finger must also leave nothing behind that would disturb this stroke.
    s.scene.Touch(19, TouchPhase::Began, s.At(10, 10));
    EXPECT_EQ(AlphaMap(s.canvas), s.Expect({{10, 10}}));
}

TEST(CanvasPointer, PressOverTheInterfacePaintsNothing) {
    for (bool touch : {false, true}) {
        StrokeScene s({.enableTouch = touch, .isInitialAlphaZero = true, .paintColor = {0, 0, 0, 9}, .brushSize = 1});
        s.scene.AddButtonAtScreenCentre();
        const Vector2 overButton = s.At(100, 50);  // the canvas centre is the screen centre
        if (touch) s.scene.Touch(0, TouchPhase::Began, overButton);
        else
            s.scene.MouseDown(overButton);
        // A count of zero alone could also come from a canvas that never paints. The press at (10,
        // 10) further down rules that out for the same scene.
        EXPECT_EQ(PaintedCount(s.canvas), 0) << (touch ? "touch" : "mouse");
        // Away from the button the same canvas paints.
        if (touch) {
            s.scene.Touch(0, TouchPhase::Ended, overButton);
            // A different finger id is used for the second press, so the result does not depend on
            // what the canvas remembers about the finger that began over the button.
            s.scene.Touch(1, TouchPhase::Began, s.At(10, 10));
        } else {
            s.scene.MouseUp(overButton);
            s.scene.MouseDown(s.At(10, 10));
        }
        EXPECT_EQ(AlphaMap(s.canvas), s.Expect({{10, 10}})) << (touch ? "touch" : "mouse");
    }
}

TEST(CanvasPointer, FollowedObjectAimsTheMousePath) {
    StrokeScene s;
    engine::GameObject& nozzle = s.scene.world.Create("Nozzle");
    // The 540 and 960 below are the centre of a 1080 x 1920 screen. A screen x of 636, for
    // example, becomes (636 - 540) / 96 = 1 world unit to the right.
    const Vector2 target = s.At(50, 60);
    // World point under that screen point: 96 pixels a unit around the centre.
    nozzle.transform().SetPosition({(target.x - 540) / 96, (target.y - 960) / 96, 0});
    s.canvas.isFollowObject = true;
    s.canvas.objectToFollow = &nozzle;
    // The pointer itself is off the canvas, so a stamp at (50, 60) can come only from the followed
    // object. The mouse button still decides when to paint.
    s.scene.MouseDown(s.scene.OffCanvas());
    EXPECT_EQ(AlphaMap(s.canvas), s.Expect({{50, 60}}));
    // The followed object gone: nothing to aim at, nothing painted.
    engine::Destroy(nozzle);
    s.scene.world.Step();
    // The pointer is now over the canvas with the button held, and still nothing may appear:
    // without its object the canvas does not fall back to the mouse position.
    s.scene.MouseMove(s.At(10, 10));
    EXPECT_EQ(AlphaMap(s.canvas), s.Expect({{50, 60}}));
}

TEST(CanvasPointer, ModesWithoutAStampChangeNoPixelButUpload) {
    for (DrawMode mode : {DrawMode::FloodFill, DrawMode::Pattern, DrawMode::Eraser}) {
        StrokeScene s({.isInitialAlphaZero = true, .paintColor = {0, 0, 0, 9}, .brushSize = 1, .drawMode = mode});
        // A copy, not a reference: the buffer has to be compared with what it held before the
        // drag.
        const auto before = s.canvas.state().pixels;
        const auto version = s.canvas.state().drawingTexture->version();
        s.scene.MouseDown(s.At(10, 10));
        s.scene.MouseMove(s.At(60, 40));
        EXPECT_EQ(s.canvas.state().pixels, before) << int(mode);
        // The upload does not depend on a pixel having changed, so the texture's version moves on
        // although the buffer is identical.
        EXPECT_NE(s.canvas.state().drawingTexture->version(), version) << int(mode);
    }
}

TEST(CanvasPointer, BrushImageStrokeAndTheLockArea) {
    for (bool locked : {false, true}) {
        PelmoMaskingProps p = StrokeScene::Stroke();
        p.paintColor = {0, 0, 0, 100};
        // 0.392157 is 100 / 255 to six places, matching the paint alpha of 100 above. A change of
        // one value needs a change of the other.
        p.brushAlphaStrength = 0.392157f;  // one stamp reaches the target
        p.drawMode = DrawMode::CustomBrush;
        // This test never sets up a lock area, so with the option on there is nowhere to paint and
        // all counts drop to 0.
        p.useLockArea = locked;
        p.customBrushes = {SolidImage(4, 4, {0, 0, 0, 255})};
        StrokeScene s(p);
        s.scene.MouseDown(s.At(50, 50));
        // Origin (48, 48): the 4 x 4 block below and left of the centre.
        EXPECT_EQ(AlphaAt(s.canvas, 48, 48), locked ? 0 : 100);
        EXPECT_EQ(AlphaAt(s.canvas, 51, 51), locked ? 0 : 100);
        // The block covers columns 48 to 51, so x = 52 is the first column outside it. Together
        // with the count of 16 (4 x 4) this fixes the position as well as the size.
        EXPECT_EQ(AlphaAt(s.canvas, 52, 50), 0);
        EXPECT_EQ(PaintedCount(s.canvas), locked ? 0 : 16);
    }
}

TEST(CanvasPointer, StoppedCanvasNeitherPaintsNorUploads) {
    StrokeScene s;
    s.canvas.stopTouch = true;
    // Marks an upload as pending by hand, so the unchanged version below shows that a stopped
    // canvas holds back even work that was already waiting.
    s.canvas.textureNeedsUpdate = true;
    const auto version = s.canvas.state().drawingTexture->version();
    s.scene.MouseDown(s.At(10, 10));
    s.scene.MouseMove(s.At(40, 10));
    EXPECT_EQ(PaintedCount(s.canvas), 0);
    EXPECT_EQ(s.canvas.state().drawingTexture->version(), version);
}

TEST(CanvasPointer, UploadCadence) {
    struct Case {
        bool realTime;
        // With the default interval of 0.1 s, one second allows about 10 uploads. The range 8 to
        // 10 leaves room for the interval falling between frames; in real time each of the 60
        // frames uploads.
        int minUploads, maxUploads;
    };
    // One second of dragging at 60 frames a second.
    for (Case c : {Case{true, 60, 60}, Case{false, 8, 10}}) {
        PelmoMaskingProps p = StrokeScene::Stroke();
        p.realTimeTexUpdate = c.realTime;
        StrokeScene s(p);
        s.scene.MouseDown(s.At(10, 10));
        // Read after the press, so the upload caused by the press is not counted.
        auto version = s.canvas.state().drawingTexture->version();
        int uploads = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            // x runs from 10 to 187 and y from 11 to 70, all inside the 200 x 100 picture. The
            // position differs from frame to frame, so there is something new to show each time.
            s.scene.MouseMove(s.At(10.0f + frame * 3 % 180, 10.0f + frame % 80));
            auto now = s.canvas.state().drawingTexture->version();
            // Adds at most 1 a frame, so the sum counts frames with an upload, however far the
            // version moved within one of them.
            uploads += now != version;
            version = now;
        }
        EXPECT_GE(uploads, c.minUploads) << c.realTime;
        EXPECT_LE(uploads, c.maxUploads) << c.realTime;
        // The last stamps show at the first upload allowed after the drag.
        s.scene.MouseUp(s.At(10, 10));
        // 0.2 s is twice the default interval, so a waiting upload is certain to come due without
        // further pointer events.
        s.scene.world.StepSeconds(0.2);
        EXPECT_FALSE(s.canvas.textureNeedsUpdate);
        EXPECT_EQ(s.canvas.state().drawingTexture->pixels(), s.canvas.state().pixels);
    }
}

TEST(CanvasPointer, ThrottledStampsWaitWithTextureNeedsUpdate) {
    PelmoMaskingProps p = StrokeScene::Stroke();
    p.realTimeTexUpdate = false;
    // Despite its name the value is a waiting time in seconds: 0.1 gives about ten uploads a
    // second in the test above, and 10 keeps the second upload out of this test.
    p.textureUpdateSpeed = 10;
    StrokeScene s(p);
    s.scene.MouseDown(s.At(10, 10));  // the first upload is allowed at once
    s.scene.MouseMove(s.At(40, 10));
    EXPECT_TRUE(s.canvas.textureNeedsUpdate);
    EXPECT_NE(s.canvas.state().drawingTexture->pixels(), s.canvas.state().pixels);
}

// ----------------------------------------------------------------- line mode

struct LineScene {
    // The order of these members is also the order of construction: the marker is created in the
    // scene, and the canvas then takes the marker's address in its props.
    CanvasScene scene;
    engine::GameObject& marker;
    PelmoMasking& canvas;
    PelmoMasking& reference;  // same picture, lines drawn by hand

    static engine::GameObject& MakeMarker(CanvasScene& scene) {
        engine::GameObject& m = scene.world.Create("Marker");
        // The preview tints the marker through its SpriteRenderer, which
        // LinePreviewFollowsBrushAndColour reads back.
        m.Add<engine::SpriteRenderer>({.sprite = engine::Sprite::Create(SolidImage(4, 4, {255, 255, 255, 255}))});
        return m;
    }
    static PelmoMaskingProps Props(bool touch, bool snap) {
        PelmoMaskingProps p;
        p.enableTouch = touch;
        p.isInitialAlphaZero = true;
        p.paintColor = {255, 0, 0, 200};
        p.drawMode = DrawMode::ShapeLines;
        p.snapLinesToGrid = snap;
        p.gridResolution = 30;  // 300 / 30: cells of 10 pixels
        return p;
    }
    // The reference stands at y = 30. At 96 pixels a unit the 1920-pixel screen shows only y from
    // -10 to 10, so the pointer cannot hit it and it receives nothing but the direct DrawLine
    // call.
    LineScene(bool touch, bool snap = false)
        : marker(MakeMarker(scene)),
          canvas(Make(scene, marker, touch, snap)),
          reference(scene.AddCanvas(Props(touch, snap), PatternImage(300, 200), {}, {0, 30, 0})) {}
    static PelmoMasking& Make(CanvasScene& scene, engine::GameObject& marker, bool touch, bool snap) {
        PelmoMaskingProps p = Props(touch, snap);
        p.previewLineCircle = &marker;
        return scene.AddCanvas(p, PatternImage(300, 200), {.line = true});
    }
    // Usable for `canvas` only: it is set up with a line component, the reference is not.
    engine::LineRenderer& line() { return *canvas.GetComponent<engine::LineRenderer>(); }
    Vector2 At(float x, float y) const { return scene.ScreenAt(canvas, x, y); }
};

TEST(CanvasPointer, LineModeTable) {
    struct Case {
        const char* what;
        bool touch;
        bool snap;
        Vector2 from, to;
        // A quarter of the default brush of 24 is 6, so the first row runs from 94 to 206. On the
        // diagonal, (30, 40) has length 50, which gives an offset of (3.6, 4.8), cut to (3, 4):
        // (97, 46) to (133, 94). In the snapped mouse row the start is the snapped click (100, 50)
        // moved back by (5, 2), so it is off the grid, while the end is on it.
        int x0, y0, x1, y1;  // the line drawn on release
    };
    // Points are aimed at pixel centres, except rows 99.5 which aim at the
    // canvas's middle line, v = 0.5 exactly: there the drag is exactly
    // horizontal and the extension is the full quarter brush.
    const Case cases[] = {
        {"mouse reaches a quarter brush beyond", false, false, {100, 99.5f}, {200, 99.5f}, 94, 100, 206, 100},
        {"mouse diagonal", false, false, {100, 50}, {130, 90}, 97, 46, 133, 94},
        {"mouse snapped", false, true, {103, 57}, {196, 102}, 95, 48, 200, 100},
        {"touch ends at the points", true, false, {100, 99.5f}, {200, 99.5f}, 100, 100, 200, 100},
        {"touch snapped", true, true, {103, 57}, {196, 102}, 100, 50, 190, 100},
    };
    for (const Case& c : cases) {
        LineScene s(c.touch, c.snap);
        // A reference, so the checks before and after the release both read the current state.
        const auto& st = s.canvas.state();
        if (c.touch) {
            s.scene.Touch(0, TouchPhase::Began, s.At(c.from.x, c.from.y));
            s.scene.Touch(0, TouchPhase::Moved, s.At(c.to.x, c.to.y));
        } else {
            s.scene.MouseDown(s.At(c.from.x, c.from.y));
            s.scene.MouseMove(s.At(c.to.x, c.to.y));
        }
        // Stretching: a preview, no paint yet.
        EXPECT_EQ(PaintedCount(s.canvas), 0) << c.what;
        EXPECT_TRUE(st.haveStartedLine) << c.what;
        // Repeats the expected rounding: 99.5 becomes 100, and with snapping 57 becomes 57 / 10 *
        // 10 = 50 and 196 becomes 190.
        auto pixel = [&](float v) { return c.snap ? int(v + 0.5f) / 10 * 10 : int(v + 0.5f); };
        const int fx = pixel(c.from.x), fy = pixel(c.from.y), tx = pixel(c.to.x), ty = pixel(c.to.y);
        EXPECT_EQ(st.firstClickX, fx) << c.what;
        // The preview joins the pointer's own pixels without the quarter-brush extension, so in
        // the first row it starts at 100 while the painted line starts at 94.
        EXPECT_EQ(s.line().GetPosition(0), s.canvas.PixelToWorld(fx, fy)) << c.what;
        EXPECT_EQ(s.line().GetPosition(1), s.canvas.PixelToWorld(tx, ty)) << c.what;
        EXPECT_EQ(st.previewLineCircleStart->transform().position(), s.canvas.PixelToWorld(fx, fy)) << c.what;
        EXPECT_EQ(st.previewLineCircleEnd->transform().position(), s.canvas.PixelToWorld(tx, ty)) << c.what;

        if (c.touch) s.scene.Touch(0, TouchPhase::Ended, s.At(c.to.x, c.to.y));
        else
            s.scene.MouseUp(s.At(c.to.x, c.to.y));
        if (c.touch) s.scene.world.Step();  // the release is seen once no finger is left
        s.reference.DrawLine(c.x0, c.y0, c.x1, c.y1);
        // Guards the comparison on the next line, which two empty pictures would also pass.
        EXPECT_GT(PaintedCount(s.reference), 0) << c.what;
        EXPECT_EQ(AlphaMap(s.canvas), AlphaMap(s.reference)) << c.what;
        EXPECT_FALSE(st.haveStartedLine) << c.what;
        // After the release the preview is not removed but parked at kFarPoint, where it also
        // waits before the first drag.
        EXPECT_EQ(s.line().GetPosition(0), PelmoMasking::kFarPoint) << c.what;
        EXPECT_EQ(s.line().GetPosition(1), PelmoMasking::kFarPoint) << c.what;
        EXPECT_EQ(st.previewLineCircleEnd->transform().position(), PelmoMasking::kFarPoint) << c.what;
    }
}

TEST(CanvasPointer, LinePreviewFollowsBrushAndColour) {
    LineScene s(false);
    const auto& st = s.canvas.state();
    ASSERT_TRUE(st.previewLineCircleStart);
    ASSERT_TRUE(st.previewLineCircleEnd);
    // Start and end need separate objects, as one marker could not stand at both ends of the line.
    EXPECT_NE(st.previewLineCircleStart, st.previewLineCircleEnd);
    EXPECT_EQ(s.line().GetPosition(0), PelmoMasking::kFarPoint);
    EXPECT_EQ(st.previewLineCircleStart->transform().position(), PelmoMasking::kFarPoint);
    s.canvas.SetBrushSize(10);
    // Alpha 51 is 51 / 255 = 0.2 as a float colour. The setters alone must refresh the preview,
    // since no frame is stepped here.
    s.canvas.SetPaintColor({0, 255, 0, 51});
    const engine::Color green{0, 1, 0, 0.2f};
    EXPECT_EQ(s.line().startColor, green);
    EXPECT_EQ(s.line().endColor, green);
    // Twice the brush size of 10, the same value that BrushValuesTable expects in brushSizeX1.
    EXPECT_FLOAT_EQ(s.line().startWidth, 20);
    EXPECT_FLOAT_EQ(s.line().endWidth, 20);
    for (engine::GameObject* m : {st.previewLineCircleStart.get(), st.previewLineCircleEnd.get()}) {
        EXPECT_EQ(m->GetComponent<engine::SpriteRenderer>()->color, green);
        EXPECT_EQ(m->transform().localScale(), (engine::Vector3{8, 8, 8}));
    }
    // A second set-up keeps the two markers it made.
    auto start = st.previewLineCircleStart;
    s.canvas.InitializeEverything();
    EXPECT_EQ(st.previewLineCircleStart, start);
}

TEST(CanvasPointer, SnapToGridAndPixelToWorld) {
    LineScene s(false, true);
    ASSERT_EQ(s.canvas.state().gridSize, 10);
    struct Snap {
        int in, out;
    };
    // The cell is found by integer division, which cuts towards zero: 27 gives 20 and -13 gives
    // -10, but -7 gives 0, not -10. The cells on either side of zero therefore share one grid
    // point.
    for (Snap c : {Snap{-7, 0}, {27, 20}, {0, 0}, {30, 30}, {-13, -10}, {299, 290}})
        EXPECT_EQ(s.canvas.SnapToGrid(c.in), c.out) << c.in;
    // Relative to the world origin, whatever the canvas position (0, 30).
    struct World {
        int x, y;
        engine::Vector3 out;
    };
    // The 300 x 200 picture spans 8 x 4 world units around the origin. For (75, 150) that is 75 /
    // 300 * 8 - 4 = -2 and 150 / 200 * 4 - 2 = 1.
    for (World c : {World{0, 0, {-4, -2, 0}}, {150, 100, {0, 0, 0}}, {300, 200, {4, 2, 0}}, {75, 150, {-2, 1, 0}}})
        EXPECT_EQ(s.reference.PixelToWorld(c.x, c.y), c.out) << c.x << "," << c.y;
}

}  // namespace
