// Set-up, clearing, setters, stamps, coverage and export of the paint canvas.
// The per-frame pointer work and the line preview are in PelmoMaskingPointer.cpp.
#include "canvas/PelmoMasking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "canvas/AlphaRows.h"
#include "canvas/CircleStamp.h"
#include "canvas/Coverage.h"
#include "canvas/LineWalk.h"
#include "canvas/MaskingCompletionDriver.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UIEventDispatcher.h"

// Paints into the byte buffer `pixels` and shows the result through a texture in the material
// slot. Awake finds the engine objects, then InitializeEverything settles the canvas size,
// replaces the texture and buffers and clears the picture; SetCanvasImage and a message run that
// set-up again. A stamp borrows the buffers through Surface(), writes into `pixels` and returns
// how the number of zero-alpha pixels changed. Code that writes `pixels` has to keep
// clearAlphaPixels in step, by such a change or by RecountClearPixels, because the coverage check
// works from that count alone. Circle and brush-image stamps also advance the countdown to that
// check, which may call the scene's driver.
const engine::Vector3 PelmoMasking::kFarPoint{99999, 99999, 99999};

namespace {
// A screen-derived size beyond this is a scene mistake, not a canvas.
constexpr int kLargestScreenCanvas = 8192;
}  // namespace

// The table is built on the first call and shared by later ones. Its strings repeat the names
// given to the visitor in Reflect, so a field renamed in one place has to be renamed in the other.
const std::vector<PelmoMasking::FieldGroup>& PelmoMasking::EditorGroups() {
    static const std::vector<FieldGroup> groups = {
        {"Mouse or Touch", {"enableTouch", "stopTouch", "isInitialAlphaZero", "paintLayerMask"}},
        {"Brush Settings",
         {"isFollowObject", "objectToFollow", "connectBrushStokes", "paintColor", "brushSize", "realTimeTexUpdate",
          "textureUpdateSpeed", "brushAlphaStrength"}},
        {"Options", {"drawMode", "useLockArea", "useMaskLayerOnly", "useThreshold", "getAreaSize", "canvasSizeAdjust"}},
        {"Custom Brushes", {"customBrushes", "selectedBrush"}},
        {"Line Drawing", {"previewLineCircle", "snapLinesToGrid", "gridResolution"}},
        {"Overrides", {"resolutionScaler", "overrideResolution", "overrideWidth", "overrideHeight"}},
    };
    return groups;
}

// The working state starts from its defaults, so the copy has no camera, renderer, texture or
// buffers until its own Awake has run. Event listeners and the private members of the original are
// not taken over either.
PelmoMasking::PelmoMasking(const PelmoMasking& other)
    : engine::Component(other), PelmoMaskingProps(other), PelmoMaskingState() {}

void PelmoMasking::Reflect(engine::FieldVisitor& v) {
    v.Field("enableTouch", enableTouch);
    v.Field("stopTouch", stopTouch);
    v.Field("isInitialAlphaZero", isInitialAlphaZero);
    v.Field("paintLayerMask", paintLayerMask);
    v.Field("isFollowObject", isFollowObject);
    v.Field("objectToFollow", objectToFollow);
    v.Field("connectBrushStokes", connectBrushStokes);
    v.Field("paintColor", paintColor);
    v.Field("brushSize", brushSize);
    v.Field("realTimeTexUpdate", realTimeTexUpdate);
    v.Field("textureUpdateSpeed", textureUpdateSpeed);
    v.Field("brushAlphaStrength", brushAlphaStrength);
    v.Field("drawMode", drawMode);
    v.Field("useLockArea", useLockArea);
    v.Field("useMaskLayerOnly", useMaskLayerOnly);
    v.Field("useThreshold", useThreshold);
    v.Field("getAreaSize", getAreaSize);
    v.Field("canvasSizeAdjust", canvasSizeAdjust);
    v.Field("customBrushes", customBrushes);
    v.Field("selectedBrush", selectedBrush);
    v.Field("previewLineCircle", previewLineCircle);
    v.Field("snapLinesToGrid", snapLinesToGrid);
    v.Field("gridResolution", gridResolution);
    v.Field("resolutionScaler", resolutionScaler);
    v.Field("overrideResolution", overrideResolution);
    v.Field("overrideWidth", overrideWidth);
    v.Field("overrideHeight", overrideHeight);
    v.Field("TotalPainted", TotalPainted);
    v.Field("Complete", Complete);
    v.Field("completed", completed);
    v.Field("textureNeedsUpdate", textureNeedsUpdate);
}

void PelmoMasking::RegisterMessages(engine::MessageTable& t) {
    t.On("InitializeEverything", [this] { InitializeEverything(); });
    t.On("ReadClearingImage", [this] { ReadClearingImage(); });
    t.On("ClearImage", [this] { ClearImage(); });
    t.On("ClearImageWithImage", [this] { ClearImageWithImage(); });
    t.On("ClearImageWithAlphaZero", [this] { ClearImageWithAlphaZero(); });
    t.On("ReadCurrentCustomBrush", [this] { ReadCurrentCustomBrush(); });
    t.OnInt("SetBrushSize", [this](int size) { SetBrushSize(size); });
    t.On("SetDrawModeBrush", [this] { SetDrawModeBrush(); });
    // Despite its name this selects CustomBrush; ShapeLines is reached through SetDrawModeLine.
    // The setter changes only the mode, so a brush image not loaded by set-up needs
    // ReadCurrentCustomBrush as well.
    t.On("SetDrawModeShapes", [this] { SetDrawModeShapes(); });
    t.On("SetDrawModeFill", [this] { SetDrawModeFill(); });
    t.On("SetDrawModePattern", [this] { SetDrawModePattern(); });
    t.On("SetDrawModeLine", [this] { SetDrawModeLine(); });
    t.On("SetDrawModeEraser", [this] { SetDrawModeEraser(); });
}

// ---------------------------------------------------------------- wake, end

void PelmoMasking::Awake() {
    cam = engine::Camera::main(world());
    myRenderer = GetComponent<engine::MeshRenderer>();
    if (engine::GameObject* found = world().Find("EventSystem"))
        eventSystem = found->GetComponent<engine::UIEventDispatcher>();
    else
        engine::Log::Error("GameObject EventSystem is missing from scene, will have problems with the UI",
                           &gameObject());
    // Validation needs the camera and renderer found above, and it has to precede set-up because
    // it may correct the override values that set-up reads.
    StartupValidation();
    InitializeEverything();
}

void PelmoMasking::StartupValidation() {
    const engine::GameObject* self = &gameObject();
    if (!cam) engine::Log::Error("MainCamera not founded, you must have 1 camera active & tagged as MainCamera", self);
    if (!CanvasMaterial().HasProperty(targetTexture))
        engine::Log::Error(std::string("Fatal error: Current shader doesn't have a property: '") + targetTexture + "'",
                           self);
    if (getAreaSize && (!useThreshold || !useMaskLayerOnly))
        engine::Log::Warning(
            "getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, "
            "getAreaSize might not work",
            self);
    if (paintLayerMask == 0)
        engine::Log::Warning("paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is", self);
    // The checks below concern the override values only, so a canvas sized from the screen keeps
    // its resolutionScaler.
    if (!overrideResolution) return;
    if (overrideWidth < 0 || overrideWidth > 8192) {
        engine::Log::Warning("Invalid overrideWidth:" + std::to_string(overrideWidth), self);
        overrideWidth = 1;
    }
    if (overrideHeight < 0 || overrideHeight > 8192) {
        engine::Log::Warning("Invalid overrideHeight:" + std::to_string(overrideHeight), self);
        overrideHeight = 1;
    }
    if (resolutionScaler != 1.0f) {
        engine::Log::Warning(
            "Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to default (1)");
        // MeasureProvisionalSize ignores the scaler when the size is overridden, but
        // GetCanvasAsTexture divides by it. Left at 0.5, a canvas 1024 wide would be exported 2048
        // wide.
        resolutionScaler = 1;
    }
}

void PelmoMasking::OnDestroy() {
    // The slot is emptied only while it still holds this canvas's texture, so an image someone
    // else put there stays. Testing myRenderer first keeps CanvasMaterial from creating its
    // fallback material during teardown.
    if (drawingTexture && myRenderer && CanvasMaterial().GetTexture(targetTexture) == drawingTexture)
        CanvasMaterial().SetTexture(targetTexture, nullptr);
    drawingTexture.reset();
    pixels = {};
    // An empty buffer has no zero-alpha pixels, so the count is reset together with it. From here
    // Surface() returns an empty surface and GetCanvasAsTexture returns null.
    clearAlphaPixels = 0;
    clearPixels = {};
    clearAlpha = {};
    lockMaskPixels = {};
}

// ------------------------------------------------------------------ set-up

void PelmoMasking::InitializeEverything() {
    PrepareLinePreview();

    const CircleBrush square = CircleBrush::FromSize(brushSize);
    brushSizeX1 = square.brushSizeX1;
    brushSizeXbrushSize = square.brushSizeXbrushSize;
    brushSizeX4 = square.brushSizeX4;
    // On a first set-up texWidth is still 0 here, and later it is the width of the previous
    // set-up. Spans() notices the different width at the next stamp and rebuilds the table.
    circleSpans_ = CircleSpans::For(square, texWidth);
    UpdateLineModePreviewObjects();

    // Stored back on purpose: every set-up scales the adjustment again.
    const float adjustScale = scaleAdjust * (static_cast<float>(world().screen().height) / BASE_HEIGHT);
    // Has to happen before MeasureProvisionalSize adds the adjustment. On a screen 960 high the
    // factor is 960 / 480 = 2, so an adjustment of 10 becomes 20 in this set-up and 40 in the
    // next; at a height of 480 it stays as it is.
    canvasSizeAdjust = canvasSizeAdjust * adjustScale;

    pixelUVs.fill({});
    pixelUVOlds.fill({});

    if (connectBrushStokes)
        engine::Log::Warning(
            "Custom mesh used, but connectBrushStokes is enabled, it can cause problems on the mesh "
            "borders wrapping");
    if (!GetComponent<engine::MeshCollider>())
        engine::Log::Error("MeshCollider is missing, won't be able to raycast to canvas object");
    const auto* meshFilter = GetComponent<engine::MeshFilter>();
    if (!meshFilter || !meshFilter->mesh)
        engine::Log::Warning("Mesh or MeshFilter is missing, won't be able to see the canvas object");

    // Only provisional: BuildTextureAndBuffers replaces this size with that of a clearing image
    // when there is one. The lock mask, the grid and the brush image below depend on the final
    // size and so come after both calls.
    MeasureProvisionalSize();
    BuildTextureAndBuffers();
    drawingTexture->filterMode = filterMode;
    drawingTexture->wrapMode = engine::TextureWrapMode::Clamp;

    if (useLockArea) lockMaskPixels.assign(pixels.size(), 0);
    // No grid at all rather than a division by zero.
    gridSize = gridResolution != 0 ? texWidth / gridResolution : 0;
    if (drawMode == DrawMode::CustomBrush) ReadCurrentCustomBrush();
    // Gives the zero-filled buffer its starting picture. The alpha-zero pass has to follow,
    // because this clear rewrites the alpha bytes as well.
    ClearImage(false);
    if (isInitialAlphaZero) ClearImageWithAlphaZero();
}

void PelmoMasking::MeasureProvisionalSize() {
    if (overrideResolution) {
        // Reports only negative values and values above 4096, while the clamp also lifts small
        // ones. An overrideWidth of 5000 is logged and becomes 4096; a width of 2 becomes 4 with
        // no message.
        if (overrideHeight < 0 || overrideHeight > 4096 || overrideWidth < 0 || overrideWidth > 4096)
            engine::Log::Error("overrideWidth or overrideWidth is invalid - clamping to 4 or 4096");
        texWidth = std::clamp(overrideWidth, 4, 4096);
        texHeight = std::clamp(overrideHeight, 4, 4096);
        return;
    }
    const engine::Screen& screen = world().screen();
    // A screen 1920 wide with a scaler of 0.5 and an adjustment of 10 gives 960 + 10 = 970. A NaN
    // result becomes 0 here, which BuildTextureAndBuffers then raises to 1 on a plain canvas.
    texWidth = TruncateToInt(resolutionScaler * static_cast<float>(screen.width) + canvasSizeAdjust.x);
    texHeight = TruncateToInt(resolutionScaler * static_cast<float>(screen.height) + canvasSizeAdjust.y);
}

void PelmoMasking::BuildTextureAndBuffers() {
    engine::AssetRef<engine::Texture> slotImage = CanvasMaterial().GetTexture(targetTexture);
    // The canvas's own texture in the slot is not a new image: a canvas set up
    // again starts over from the image it was set up from (or stays plain),
    // instead of reading back its own painted picture.
    if (slotImage && slotImage == drawingTexture) slotImage = nullptr;

    if (slotImage || usingClearingImage) {
        // Stays set for later set-ups. The slot then holds the canvas's own texture, which counts
        // as no image, and this flag is what leads back to the kept clearPixels.
        usingClearingImage = true;
        if (overrideResolution)
            engine::Log::Warning(
                "overrideResolution is not used, when canvas texture is assiged to material, we need to use "
                "the texture size");
        if (slotImage) {
            texWidth = slotImage->width();
            texHeight = slotImage->height();
        } else {
            texWidth = clearWidth_;
            texHeight = clearHeight_;
        }
        pixels.assign(static_cast<size_t>(texWidth) * texHeight * 4, 0);
        // A zero-filled buffer has alpha 0 in each pixel, so the count starts at the number of
        // pixels: 1024 x 768 x 4 bytes divided by 4 is 786432. Later writes adjust it from there.
        clearAlphaPixels = static_cast<int64_t>(pixels.size() / 4);
        drawingTexture = engine::Texture::Create(texWidth, texHeight, gameObject().name());
        if (slotImage) {
            // Reads the image out of the material slot, so it has to run before the slot is given
            // drawingTexture below. Afterwards it would find the new blank texture and take that
            // as the clearing image.
            ReadClearingImage();
        } else {
            // Kept from the earlier set-up; show it as that set-up did.
            drawingTexture->LoadRawTextureData(clearPixels);
            drawingTexture->Apply(false);
        }
        CanvasMaterial().SetTexture(targetTexture, drawingTexture);
        return;
    }

    // Bounds a plain canvas before the texture and buffer are allocated. A canvas with a clearing
    // image has already returned with the image's own size, and override sizes lie within 4 to
    // 4096.
    if (texWidth < 1 || texHeight < 1 || texWidth > kLargestScreenCanvas || texHeight > kLargestScreenCanvas) {
        engine::Log::Error("Canvas size " + std::to_string(texWidth) + "x" + std::to_string(texHeight) +
                               " from the screen is invalid - limiting each side to 1.." +
                               std::to_string(kLargestScreenCanvas),
                           &gameObject());
        texWidth = std::clamp(texWidth, 1, kLargestScreenCanvas);
        texHeight = std::clamp(texHeight, 1, kLargestScreenCanvas);
    }
    drawingTexture = engine::Texture::Create(texWidth, texHeight, gameObject().name());
    CanvasMaterial().SetTexture(targetTexture, drawingTexture);
    pixels.assign(static_cast<size_t>(texWidth) * texHeight * 4, 0);
    clearAlphaPixels = static_cast<int64_t>(pixels.size() / 4);
}

// The image travels through the material slot, where set-up looks for it. A null image, or the
// canvas's own texture, counts as no new image: the canvas starts over from its kept clearing
// image, or plain if it has none. As a full set-up, this also rescales canvasSizeAdjust.
void PelmoMasking::SetCanvasImage(engine::AssetRef<engine::Texture> newTexture) {
    CanvasMaterial().SetTexture(targetTexture, std::move(newTexture));
    InitializeEverything();
}

// Takes whatever the material slot holds as the clearing image. During set-up that is the new
// image; afterwards it is normally the canvas's own texture, so a later call makes the picture
// held by that texture the one to clear back to. The size has to match the canvas exactly,
// otherwise nothing changes.
void PelmoMasking::ReadClearingImage() {
    engine::AssetRef<engine::Texture> image = CanvasMaterial().GetTexture(targetTexture);
    if (!image || !drawingTexture || image->width() != texWidth || image->height() != texHeight) {
        engine::Log::Error("ReadClearingImage: the material slot holds no " + std::to_string(texWidth) + "x" +
                               std::to_string(texHeight) + " image, the clearing image is unchanged",
                           &gameObject());
        return;
    }
    drawingTexture->LoadRawTextureData(image->pixels());
    drawingTexture->Apply(false);
    clearPixels = drawingTexture->pixels();
    // The alpha plane has to be rebuilt whenever clearPixels changes. Surface() compares only
    // their sizes, so a stale plane of the right size would go unnoticed and stamps would reveal
    // the old alpha.
    clearAlpha = AlphaPlane(clearPixels.data(), clearPixels.size() / 4);
    clearWidth_ = texWidth;
    clearHeight_ = texHeight;
}

// ---------------------------------------------------------------- clearing

void PelmoMasking::ClearImage(bool /*updateUndoBuffer*/) {
    // The flag and not the buffer size decides here, so a canvas set up from an image goes back to
    // that image and a plain one to clearColor.
    if (usingClearingImage) {
        ClearImageWithImage();
        return;
    }
    FillPixelRow(pixels.data(), pixels.size() / 4, clearColor);
    RecountClearPixels();
    UpdateTexture();
}

void PelmoMasking::ClearImageWithImage() {
    // This one comparison covers both a plain canvas, whose clearPixels is empty, and an image of
    // another size. The copy below relies on equal sizes to stay inside `pixels`.
    if (clearPixels.size() != pixels.size()) {
        // A plain canvas has no image to go back to; its clear colour is the
        // nearest thing, shown at once as the image would be.
        engine::Log::Warning("ClearImageWithImage: the canvas has no clearing image, clearing to the clear colour",
                             &gameObject());
        FillPixelRow(pixels.data(), pixels.size() / 4, clearColor);
    } else {
        std::copy(clearPixels.begin(), clearPixels.end(), pixels.begin());
    }
    RecountClearPixels();
    if (!drawingTexture) return;
    drawingTexture->LoadRawTextureData(pixels);
    drawingTexture->Apply(false);
}

void PelmoMasking::ClearImageWithAlphaZero() {
    // Adds the change in zero-alpha pixels instead of recounting. Afterwards the count equals the
    // number of pixels.
    clearAlphaPixels += FillAlphaRow(pixels.data(), pixels.size() / 4, 0);
    if (!drawingTexture) return;
    drawingTexture->LoadRawTextureData(pixels);
    drawingTexture->Apply(false);
}

// ----------------------------------------------------------------- setters

void PelmoMasking::SetBrushSize(int newSize) {
    brushSize = std::clamp(newSize, 1, 999);
    const CircleBrush square = CircleBrush::FromSize(brushSize);
    brushSizeX1 = square.brushSizeX1;
    brushSizeXbrushSize = square.brushSizeXbrushSize;
    brushSizeX4 = square.brushSizeX4;
    // Sets the spacing of stamps along a joining line. Size 24 gives 6, a stamp on every 7th
    // point; sizes 1 to 3 give 0, a stamp on every point.
    brushSizeDiv4 = brushSize / 4;
    circleSpans_ = CircleSpans::For(square, texWidth);
    UpdateLineModePreviewObjects();
}

void PelmoMasking::SetPaintColor(engine::Color32 newColor) {
    paintColor = newColor;
    UpdateLineModePreviewObjects();
}

void PelmoMasking::SetBrushAlphaStrength(float val) { brushAlphaLerpVal = 255.0f / val; }

// ------------------------------------------------------------------ stamps

PaintSurface PelmoMasking::Surface() {
    // Built afresh for each stamp, because a set-up may reallocate the buffers and leave older
    // pointers dangling. The surface must not be kept beyond the stamp.
    PaintSurface s;
    // While the buffer does not match the canvas size, as before set-up or after OnDestroy, the
    // caller gets a surface with null pixels and zero width and height.
    if (texWidth <= 0 || texHeight <= 0 || pixels.size() != static_cast<size_t>(texWidth) * texHeight * 4) return s;
    s.pixels = pixels.data();
    s.width = texWidth;
    s.height = texHeight;
    // A clearing image of another size is left out, so indices computed for the picture never run
    // past it. ClearAlphaAt then answers with clearColor's alpha.
    s.clearPixels = clearPixels.size() == pixels.size() ? clearPixels.data() : nullptr;
    s.clearAlpha = s.clearPixels && clearAlpha.size() * 4 == pixels.size() ? clearAlpha.data() : nullptr;
    s.clearColor = clearColor;
    return s;
}

const CircleSpans& PelmoMasking::Spans() {
    // A scene may write brushSize without SetBrushSize, and a set-up may
    // change the width; the table follows.
    const CircleBrush brush{brushSize, brushSizeX1, brushSizeXbrushSize, brushSizeX4};
    if (!circleSpans_.Matches(brush, texWidth)) circleSpans_ = CircleSpans::For(brush, texWidth);
    return circleSpans_;
}

void PelmoMasking::RecountClearPixels() {
    clearAlphaPixels = static_cast<int64_t>(CountClearPixels(pixels.data(), pixels.size() / 4));
}

// The stamp returns the change in zero-alpha pixels, which must be added before the coverage check
// reads the count.
void PelmoMasking::DrawCircle(int x, int y) {
    PaintSurface surface = Surface();
    clearAlphaPixels += StampCircleAlpha(surface, Spans(), x, y, paintColor.a);
    CheckAlphaPrecentage();
}

void PelmoMasking::DrawCustomBrush(int px, int py) {
    PaintSurface surface = Surface();
    // The mask is sized only by a set-up with useLockArea on. If the flag was switched on later,
    // or the canvas changed size since, the stamp gets null instead of a mask with the wrong
    // layout.
    const bool lockReady = lockMaskPixels.size() == pixels.size();
    clearAlphaPixels += StampBrushImage(surface, customBrush, px, py, paintColor.a, brushAlphaStrength, useLockArea,
                                        lockReady ? lockMaskPixels.data() : nullptr);
    CheckAlphaPrecentage();
}

// Prepares the selected brush image for the current canvas size. Writing selectedBrush does not
// load anything, so call this again after changing it; set-up does so itself only in CustomBrush
// mode.
void PelmoMasking::ReadCurrentCustomBrush() {
    const int count = static_cast<int>(customBrushes.size());
    if (selectedBrush < 0 || selectedBrush >= count || !customBrushes[static_cast<size_t>(selectedBrush)]) {
        engine::Log::Error("ReadCurrentCustomBrush: no brush image at selectedBrush " + std::to_string(selectedBrush) +
                               " (" + std::to_string(count) + " brushes), brush-image stamps paint nothing",
                           &gameObject());
        // Drops the earlier brush, so that a bad selection does not go on stamping the previous
        // image.
        customBrush = {};
        return;
    }
    const engine::Texture& image = *customBrushes[static_cast<size_t>(selectedBrush)];
    customBrush.Load(image.pixels(), image.width(), image.height(), texWidth, texHeight);
    if (image.width() > texWidth || image.height() > texHeight)
        engine::Log::Warning("Brush image " + std::to_string(image.width()) + "x" + std::to_string(image.height()) +
                                 " is larger than the canvas, its stamps are cut at the canvas edges",
                             &gameObject());
}

void PelmoMasking::DrawPoint(int x, int y) {
    if (x < 0 || y < 0 || x >= texWidth || y >= texHeight) {
        engine::Log::Error("DrawPoint(" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                               std::to_string(texWidth) + "x" + std::to_string(texHeight) + " canvas",
                           &gameObject());
        return;
    }
    // Turns the pixel into the index of its first byte: on a canvas 1024 wide, (3, 2) gives (3 +
    // 2048) * 4 = 8204.
    DrawPoint((x + y * texWidth) * 4);
}

// The argument is a byte index, not a pixel number, and has to be a multiple of 4 so that the
// alpha lies at offset 3. It writes all four channels of paintColor as they are, unlike the
// brushes, and neither advances the coverage countdown nor uploads.
void PelmoMasking::DrawPoint(int pixel) {
    if (pixel < 0 || static_cast<size_t>(pixel) + 4 > pixels.size()) {
        engine::Log::Error("DrawPoint: byte " + std::to_string(pixel) + " is outside the canvas buffer", &gameObject());
        return;
    }
    const auto at = static_cast<size_t>(pixel);
    // Has to read the old alpha before it is overwritten. The count rises by 1 when an opaque
    // pixel becomes clear, falls by 1 in the opposite case and otherwise stays the same.
    clearAlphaPixels += int64_t(paintColor.a == 0) - int64_t(pixels[at + 3] == 0);
    pixels[at] = paintColor.r;
    pixels[at + 1] = paintColor.g;
    pixels[at + 2] = paintColor.b;
    pixels[at + 3] = paintColor.a;
}

// Each stamp goes through DrawCircle and so counts towards the coverage check. With the default
// cadence of 6, a line from (0, 0) to (10, 0) has 11 points and gets a single stamp, at x = 6; a
// line of fewer than 7 points gets none. Neither end is sure to be stamped.
void PelmoMasking::DrawLine(int startX, int startY, int endX, int endY) {
    WalkLine(startX, startY, endX, endY, brushSizeDiv4, [this](int x, int y) { DrawCircle(x, y); });
}

void PelmoMasking::DrawLine(engine::Vector2 start, engine::Vector2 end) {
    DrawLine(TruncateToInt(start.x), TruncateToInt(start.y), TruncateToInt(end.x), TruncateToInt(end.y));
}

void PelmoMasking::DrawLineWithBrush(engine::Vector2 start, engine::Vector2 end) {
    WalkLine(TruncateToInt(start.x), TruncateToInt(start.y), TruncateToInt(end.x), TruncateToInt(end.y), brushSizeDiv4,
             [this](int x, int y) { DrawCustomBrush(x, y); });
}

// Keeps the zero-alpha count right but does not advance the coverage countdown, so erasing alone
// never calls the driver. The next check sees its effect.
void PelmoMasking::EraseWithImage(int x, int y) {
    PaintSurface surface = Surface();
    clearAlphaPixels += EraseCircle(surface, Spans(), x, y);
}

void PelmoMasking::DrawPatternCircle(int, int) {}

// ---------------------------------------------------------------- coverage

void PelmoMasking::CheckAlphaPrecentage() {
    // Lets every 30th stamp through: the counter starts at 30, the 30th call finds it at 1, and it
    // is then set back to 30. TotalPainted can therefore lag behind the picture by up to 29
    // stamps.
    if (checkAlphaValue-- != 1) return;
    checkAlphaValue = 30;
    // The same balance a scan over every alpha byte gives: +1 per zero, -1 otherwise.
    const int64_t balance = 2 * clearAlphaPixels - static_cast<int64_t>(pixels.size() / 4);
    // For 100 pixels of which 40 are clear, the balance is 80 - 100 = -20. The second argument is
    // the buffer's length in bytes, not its number of pixels.
    TotalPainted = CoverageValue(balance, pixels.size());
    // A NaN result (empty picture) compares false: no call.
    if (!(TotalPainted <= Complete) || completed) return;
    // While the value stays at or below Complete and `completed` is false, the driver is called
    // again at each check, so it has to cope with repeated calls.
    if (MaskingCompletionDriver* driver = MaskingCompletionDriver::instance.get()) driver->MaskingCompleteFun();
    else
        engine::Log::Warning("Canvas reached its Complete threshold, but there is no decorating scene driver to tell",
                             &gameObject());
}

// ------------------------------------------------------------------ export

engine::AssetRef<engine::Texture> PelmoMasking::GetCanvasAsTexture() const {
    if (pixels.empty()) {
        engine::Log::Error("GetCanvasAsTexture: the canvas is not set up", &gameObject());
        return nullptr;
    }
    // Undoes the scaling applied at set-up: a canvas 512 wide with a scaler of 0.5 is exported
    // 1024 wide. A scaler of 0 divides to infinity, which TruncateToInt holds to the int maximum,
    // and the check below then falls back to the canvas size.
    int width = TruncateToInt(static_cast<float>(texWidth) / resolutionScaler);
    int height = TruncateToInt(static_cast<float>(texHeight) / resolutionScaler);
    if (width < 1 || height < 1 || width > kLargestScreenCanvas || height > kLargestScreenCanvas) {
        engine::Log::Error("GetCanvasAsTexture: resolutionScaler " + std::to_string(resolutionScaler) +
                               " gives no usable size, using the canvas size",
                           &gameObject());
        width = texWidth;
        height = texHeight;
    }
    auto copy = engine::Texture::Create(width, height, gameObject().name() + " copy");
    if (width == texWidth && height == texHeight) {
        // Copies from the byte buffer and not from drawingTexture, so stamps that have not been
        // uploaded yet are included.
        copy->LoadRawTextureData(pixels);
    } else {
        // A scaled canvas hands out its picture at the unscaled size, nearest pixel.
        std::vector<uint8_t>& out = copy->pixels();
        // Each target pixel takes the source pixel at its proportional position. Going from 512
        // rows to 1024, row 1023 reads 1023 * 512 / 1024 = 511; since y is below height, the
        // source row stays inside the picture. The 64-bit product avoids overflow.
        for (int y = 0; y < height; ++y) {
            const int sy = static_cast<int>(static_cast<int64_t>(y) * texHeight / height);
            for (int x = 0; x < width; ++x) {
                const int sx = static_cast<int>(static_cast<int64_t>(x) * texWidth / width);
                std::copy_n(&pixels[(static_cast<size_t>(sy) * texWidth + sx) * 4], 4,
                            &out[(static_cast<size_t>(y) * width + x) * 4]);
            }
        }
    }
    copy->Apply(false);
    return copy;
}

engine::AssetRef<engine::Texture> PelmoMasking::GetScreenshot() {
    const auto* meshFilter = GetComponent<engine::MeshFilter>();
    if (!cam || !meshFilter || !meshFilter->mesh || meshFilter->mesh->vertices.empty()) {
        engine::Log::Error("GetScreenshot needs the main camera and the canvas mesh", &gameObject());
        return nullptr;
    }
    // Draws a frame first, so that the framebuffer read below holds the current scene.
    world().Service<engine::RenderSystem>().Render();
    // The screen rectangle the mesh covers, with the object's placement
    // applied so that a moved or scaled canvas is captured where it is seen.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Starting from opposite infinities lets the first vertex set all four bounds. The result is
    // an upright rectangle, so a rotated canvas is captured together with the surroundings in its
    // corners.
    float minX = kInf, minY = kInf, maxX = -kInf, maxY = -kInf;
    for (const engine::Vector3& vertex : meshFilter->mesh->vertices) {
        const engine::Vector3 screen = cam->WorldToScreenPoint(transform().TransformPoint(vertex));
        minX = std::min(minX, screen.x);
        minY = std::min(minY, screen.y);
        maxX = std::max(maxX, screen.x);
        maxY = std::max(maxY, screen.y);
    }
    const int width = TruncateToInt(maxX - minX);
    const int height = TruncateToInt(maxY - minY);
    if (width < 1 || height < 1) {
        engine::Log::Error("GetScreenshot: the canvas covers no screen area", &gameObject());
        return nullptr;
    }
    auto shot = engine::Texture::Create(width, height, gameObject().name() + " screenshot");
    // The rectangle starts at the smallest screen x and y, and its size is the truncated size of
    // the texture just created, so the pixels read match the target.
    world().Service<engine::RenderSystem>().framebuffer().ReadPixels(
        {minX, minY, static_cast<float>(width), static_cast<float>(height)}, *shot, 0, 0);
    shot->Apply(false);
    return shot;
}

// ------------------------------------------------------------------ engine

engine::Material& PelmoMasking::CanvasMaterial() {
    if (myRenderer) return myRenderer->material();
    // Without a renderer the canvas still paints and measures; nothing shows.
    if (!fallbackMaterial_) {
        // Reached once per canvas, since the material is kept afterwards. Set-up can then use its
        // texture slot like that of a real renderer.
        engine::Log::Error("MeshRenderer is missing, the canvas texture will not be shown", &gameObject());
        fallbackMaterial_ = engine::Material::Create();
    }
    return *fallbackMaterial_;
}
