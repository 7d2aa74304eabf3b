// The canvas's per-frame work: the mouse and touch paths that turn the pointer
// into stamps and joining lines, line mode with its preview, and the upload.
#include <cmath>
#include <limits>
#include <string>

#include "canvas/LineWalk.h"
#include "canvas/PelmoMasking.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIEventDispatcher.h"

using engine::Vector2;

// Input runs before the upload, so a stamp made this frame can reach the texture in the same
// frame. While stopTouch is set both are skipped, and a pending textureNeedsUpdate stays set until
// the canvas is released.
void PelmoMasking::Update() {
    if (stopTouch) return;
    if (enableTouch) TouchPaint();
    else
        MousePaint();
    // When not in real time, uploads are spaced by textureUpdateSpeed: after one at 2.0 s with the
    // default 0.1, the next waits for the first frame later than 2.1 s. The flag stays set
    // meanwhile, so strokes painted in between go out together.
    if (textureNeedsUpdate && (realTimeTexUpdate || world().time().time > nextTextureUpdate)) {
        nextTextureUpdate = world().time().time + textureUpdateSpeed;
        UpdateTexture();
    }
}

void PelmoMasking::UpdateTexture() {
    // Cleared even when there is no texture, so a canvas without one does not retry every frame.
    textureNeedsUpdate = false;
    if (!drawingTexture) return;
    // Only this canvas writes its texture, so pixels that still match the
    // texture's bytes are drawn already: a stroke converts only what it
    // painted.
    drawingTexture->LoadRawTextureDataAndApplyChanges(pixels);
}

// ------------------------------------------------------------- mouse path

void PelmoMasking::MousePaint() {
    const engine::Input& input = world().Service<engine::Input>();
    if (PointerOverUI(engine::Input::kMousePointerId) || UISelectionActive()) return;
    const std::optional<Vector2> aim = AimPoint();
    // A missing aim point counts as a miss, so callers test one result for both cases.
    auto cast = [&] { return aim ? Cast(*aim) : std::nullopt; };

    if (input.GetMouseButtonDown(0) && useLockArea && !cast()) return;

    if (input.GetMouseButton(0)) {
        const std::optional<Vector2> hit = cast();
        // A miss ends this frame's work and leaves pixelUV at the last point that hit. wentOutside
        // tells the next hit not to join to that point.
        if (!hit) {
            wentOutside = true;
            return;
        }
        // The old point must be saved before pixelUV is overwritten, since the pair forms the ends
        // of the joining line: hits at (10, 10) and then (30, 10) give a segment from 10 to 30.
        pixelUVOld = pixelUV;
        pixelUV = *hit;
        // Back on the canvas: a fresh segment, not a line across the gap.
        if (wentOutside) {
            pixelUVOld = pixelUV;
            wentOutside = false;
        }
        StampWithMode(pixelUV);
        textureNeedsUpdate = true;
    }

    // A new press is never joined to where the previous one ended.
    if (input.GetMouseButtonDown(0)) {
        if (!cast()) return;
        pixelUVOld = pixelUV;
    }

    // The flag may still be set from an earlier frame whose upload is waiting. Moving pixelUVOld
    // up after each join makes both ends equal by then, so an old segment is not drawn twice.
    if (connectBrushStokes && textureNeedsUpdate) {
        JoinWithMode(pixelUVOld, pixelUV);
        pixelUVOld = pixelUV;
        textureNeedsUpdate = true;
    }

    if (input.GetMouseButtonUp(0) && drawMode == DrawMode::ShapeLines) ReleaseMouseLine();
}

// Commits the line that was only previewed while dragging. With brushSize 24 the extension is 6
// pixels: a drag from (100, 100) to (200, 100) without snapping draws from (94, 100) to (206,
// 100).
void PelmoMasking::ReleaseMouseLine() {
    haveStartedLine = false;
    ParkPreview();
    // The drawn line reaches a quarter of the brush size beyond both clicks.
    const Vector2 first{static_cast<float>(firstClickX), static_cast<float>(firstClickY)};
    const Vector2 delta = pixelUV - first;
    const float length = delta.Magnitude();
    // A click without a drag has length 0. The zero direction avoids dividing by it and leaves
    // both offsets at 0.
    const Vector2 direction = length > 0.00001f ? delta / length : Vector2{};
    const float extend = static_cast<float>(brushSize) * 0.25f;
    const int ox = TruncateToInt(extend * direction.x);
    const int oy = TruncateToInt(extend * direction.y);
    int endX = TruncateToInt(pixelUV.x) + ox;
    int endY = TruncateToInt(pixelUV.y) + oy;
    if (snapLinesToGrid) {
        endX = SnapToGrid(endX);
        endY = SnapToGrid(endY);
    }
    DrawLine(firstClickX - ox, firstClickY - oy, endX, endY);
    textureNeedsUpdate = true;
}

// ------------------------------------------------------------- touch path

void PelmoMasking::TouchPaint() {
    const engine::Input& input = world().Service<engine::Input>();
    const int count = input.touchCount();
    // One finger over the interface, or an active selection there, stops painting for all fingers
    // this frame. The check is a separate pass so that no finger has stamped before a later one is
    // found over the interface.
    for (int t = 0; t < count; ++t) {
        if (PointerOverUI(input.GetTouch(t).fingerId)) return;
        if (UISelectionActive()) return;
    }

    // The counter is the member i, not a local, so the loop changes state that state() exposes.
    for (i = 0; i < count; ++i) {
        const engine::Touch current = input.GetTouch(i);
        // Must come before the id is used as an index: the per-finger arrays have 20 entries, and
        // a negative id would turn into a huge size_t. As touch is stored only afterwards,
        // ReleaseTouchLine can index with its id too.
        if (!FingerSupported(current.fingerId)) continue;
        touch = current;
        const auto f = static_cast<size_t>(current.fingerId);
        const bool began = current.phase == engine::TouchPhase::Began;

        if (began) {
            wasTouching = true;
            if (useLockArea) {
                const std::optional<Vector2> hit = Cast(current.position);
                if (!hit) {
                    wentOutside = true;
                    return;
                }
                pixelUVs[f] = *hit;
                if (wentOutside) {
                    pixelUVOlds[f] = pixelUVs[f];
                    wentOutside = false;
                }
            }
        }
        // Other phases add no stamp; the finger's last two points stay as they were.
        if (began || current.phase == engine::TouchPhase::Moved) {
            if (const std::optional<Vector2> hit = Cast(current.position)) {
                pixelUVOlds[f] = pixelUVs[f];
                pixelUVs[f] = *hit;
                StampWithMode(pixelUVs[f]);
                textureNeedsUpdate = true;
            }
        }
        // A new touch is never joined to that finger's previous stroke.
        if (began) pixelUVOlds[f] = pixelUVs[f];
        // All fingers share the flag, so one finger's stamp also lets later fingers in the loop
        // through. For a finger that has not moved since its last join, both points are equal.
        if (connectBrushStokes && textureNeedsUpdate) {
            JoinWithMode(pixelUVOlds[f], pixelUVs[f]);
            textureNeedsUpdate = true;
            pixelUVOlds[f] = pixelUVs[f];
        }
    }

    // The line is committed only once no touches remain, so lifting one of several fingers does
    // not end it. Clearing wasTouching makes this happen once per touch sequence.
    if (wasTouching && count == 0) {
        wasTouching = false;
        if (drawMode == DrawMode::ShapeLines) ReleaseTouchLine();
    }
}

// The end is the last point hit by the finger read last. Only the end needs snapping here, because
// StampWithMode snapped the start before it was stored.
void PelmoMasking::ReleaseTouchLine() {
    ParkPreview();
    haveStartedLine = false;
    // Unlike the mouse release, the line ends exactly at the clicked points.
    const Vector2 end = pixelUVs[static_cast<size_t>(touch.fingerId)];
    int endX = TruncateToInt(end.x);
    int endY = TruncateToInt(end.y);
    if (snapLinesToGrid) {
        endX = SnapToGrid(endX);
        endY = SnapToGrid(endY);
    }
    DrawLine(firstClickX, firstClickY, endX, endY);
    textureNeedsUpdate = true;
}

bool PelmoMasking::FingerSupported(int fingerId) {
    if (fingerId >= 0 && fingerId < kFingerSlots) return true;
    // Warns once per canvas, as an unsupported finger would otherwise log on every frame it is
    // down.
    if (!warnedFinger_) {
        warnedFinger_ = true;
        engine::Log::Warning(
            "Touch with finger id " + std::to_string(fingerId) + " is ignored, the canvas follows finger ids 0 to 19",
            &gameObject());
    }
    return false;
}

// ------------------------------------------------------ stamping by mode

void PelmoMasking::StampWithMode(Vector2 stampPosition) {
    int px = TruncateToInt(stampPosition.x);
    int py = TruncateToInt(stampPosition.y);
    switch (drawMode) {
        case DrawMode::ShapeLines:
            // Snapping comes before the preview because DrawShapeLinePreview stores these
            // coordinates as the start of the final line.
            if (snapLinesToGrid) {
                px = SnapToGrid(px);
                py = SnapToGrid(py);
            }
            DrawShapeLinePreview(px, py);
            break;
        case DrawMode::CustomBrush: DrawCustomBrush(px, py); break;
        case DrawMode::Default: DrawCircle(px, py); break;
        default: break;  // FloodFill, Pattern and Eraser paint nothing
    }
}

// ShapeLines is left out on purpose: joining its points would paint the drag path, while this mode
// paints a single line on release.
void PelmoMasking::JoinWithMode(Vector2 from, Vector2 to) {
    if (drawMode == DrawMode::CustomBrush) DrawLineWithBrush(from, to);
    else if (drawMode == DrawMode::Default)
        DrawLine(from, to);
}

// --------------------------------------------------------------- line mode

void PelmoMasking::DrawShapeLinePreview(int x, int y) {
    const engine::Vector3 position = PixelToWorld(x, y);
    engine::LineRenderer* line = lineRenderer.get();
    // The first call after a release fixes the start, and each later one moves only the end. Until
    // a second call the end marker therefore stays parked. Both release methods reset
    // haveStartedLine, without which the next line would keep the old start.
    if (haveStartedLine) {
        if (line) line->SetPosition(1, position);
        if (previewLineCircleEnd) previewLineCircleEnd->transform().SetPosition(position);
        return;
    }
    haveStartedLine = true;
    firstClickX = x;
    firstClickY = y;
    if (line) line->SetPosition(0, position);
    if (previewLineCircleStart) previewLineCircleStart->transform().SetPosition(position);
}

int PelmoMasking::SnapToGrid(int val) const {
    if (gridSize == 0) return 0;
    // Dividing first drops the remainder, so values go to the grid line towards zero, not the
    // nearest one: with gridSize 10, 47 becomes 40 and -7 becomes 0.
    return static_cast<int>(static_cast<int64_t>(val) / gridSize * gridSize);
}

// Maps the texture onto the renderer's box measured from its centre: with a box 8 wide and
// texWidth 1024, x = 768 gives 8 * (0.75 - 0.5) = 2. The box's own position is not added. The
// texture size must be set before this is called.
engine::Vector3 PelmoMasking::PixelToWorld(int x, int y) const {
    const engine::Rect box = myRenderer ? myRenderer->bounds() : engine::Rect{};
    return {box.width * (static_cast<float>(x) / static_cast<float>(texWidth) - 0.5f),
            box.height * (static_cast<float>(y) / static_cast<float>(texHeight) - 0.5f), 0};
}

// Markers are created only when missing, so a repeated set-up reuses them. Parking and styling
// come last because they act on the references obtained here.
void PelmoMasking::PrepareLinePreview() {
    if (auto* line = GetComponent<engine::LineRenderer>()) lineRenderer = line;
    if (previewLineCircle) {
        if (!previewLineCircleStart) previewLineCircleStart = &world().Instantiate(*previewLineCircle);
        if (!previewLineCircleEnd) previewLineCircleEnd = &world().Instantiate(*previewLineCircle);
    }
    ParkPreview();
    UpdateLineModePreviewObjects();
}

// Preview objects are moved away rather than disabled, so showing them again takes only a new
// position. The line and both markers are optional.
void PelmoMasking::ParkPreview() {
    if (engine::LineRenderer* line = lineRenderer.get()) {
        line->SetPosition(0, kFarPoint);
        line->SetPosition(1, kFarPoint);
    }
    if (previewLineCircleStart) previewLineCircleStart->transform().SetPosition(kFarPoint);
    if (previewLineCircleEnd) previewLineCircleEnd->transform().SetPosition(kFarPoint);
}

void PelmoMasking::UpdateLineModePreviewObjects() {
    if (engine::LineRenderer* line = lineRenderer.get()) {
        line->startColor = line->endColor = engine::ToColor(paintColor);
        // The width is the brush diameter, as brushSize is a radius: 24 with a resolutionScaler of
        // 1 gives 48, and the markers below get a scale of 19.2. resolutionScaler must not be 0.
        line->startWidth = line->endWidth = static_cast<float>(brushSize) * 2.0f / resolutionScaler;
    }
    const float markerScale = static_cast<float>(brushSize) * 0.8f / resolutionScaler;
    for (engine::GameObject* marker : {previewLineCircleEnd.get(), previewLineCircleStart.get()}) {
        if (!marker) continue;
        if (auto* sprite = marker->GetComponent<engine::SpriteRenderer>()) sprite->color = engine::ToColor(paintColor);
        marker->transform().SetLocalScale({markerScale, markerScale, markerScale});
    }
}

// ------------------------------------------------------------ engine access

// A scene without the dispatcher has no interface in the way.
bool PelmoMasking::PointerOverUI(int pointerId) const {
    return eventSystem && eventSystem->IsPointerOverGameObject(pointerId);
}

// A selected interface object blocks painting wherever the pointer is, unlike PointerOverUI.
bool PelmoMasking::UISelectionActive() const { return eventSystem && eventSystem->currentSelectedGameObject(); }

// Following replaces only the position: MousePaint still needs the mouse button held to stamp, and
// TouchPaint does not use this point.
std::optional<Vector2> PelmoMasking::AimPoint() const {
    if (!isFollowObject) return world().Service<engine::Input>().mousePosition();
    // Without the followed object (or a camera) there is nothing to aim at.
    if (!objectToFollow || !cam) return std::nullopt;
    const engine::Vector3 screen = cam->WorldToScreenPoint(objectToFollow->transform().position());
    return Vector2{screen.x, screen.y};
}

std::optional<Vector2> PelmoMasking::Cast(Vector2 screenPoint) {
    if (!cam) return std::nullopt;
    const engine::Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    engine::RaycastHit hit;
    if (!world().Service<engine::Physics>().Raycast(ray, hit, std::numeric_limits<float>::infinity(),
                                                    static_cast<uint32_t>(paintLayerMask)))
        return std::nullopt;
    // Texture coordinates are scaled to pixels and keep their fraction: u = 0.5 on a 1024 wide
    // texture gives 512. An edge hit at u = 1 gives 1024, one past the last column.
    return Vector2{hit.textureCoord.x * static_cast<float>(texWidth),
                   hit.textureCoord.y * static_cast<float>(texHeight)};
}
