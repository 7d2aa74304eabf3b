// The paint canvas: turns a flat mesh object into a paintable mask. It owns a
// texture, keeps the texture's pixels in a byte buffer, stamps into the buffer
// where the pointer (or a followed object) crosses the mesh, uploads the
// buffer to the texture and measures how much of it is painted. Every coating
// layer of the decorating game is one of these, copied from a template.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "canvas/BrushImageStamp.h"
#include "canvas/CircleStamp.h"
#include "canvas/DrawMode.h"
#include "canvas/PaintSurface.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/Touch.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIEvent.h"

namespace engine {
class Camera;
class GameObject;
class LineRenderer;
class Material;
class MeshRenderer;
class UIEventDispatcher;
}  // namespace engine

// The values a scene stores on the template, with the code defaults. The
// editor shows them in the groups of PelmoMasking::EditorGroups().
struct PelmoMaskingProps {
    // Mouse or Touch
    bool enableTouch = false;         // per-frame input reads touches, else the primary mouse button
    bool stopTouch = false;           // frozen: no input, no upload
    bool isInitialAlphaZero = false;  // set-up ends with every alpha 0
    int paintLayerMask = 1;           // layers the pointer cast tests; must hold the canvas's layer

    // Brush Settings
    bool isFollowObject = false;  // mouse path aims through objectToFollow's screen point
    engine::Ref<engine::GameObject> objectToFollow{};
    bool connectBrushStokes = true;
    engine::Color32 paintColor{0, 0, 0, 0};  // brushes use only its alpha; 255 = the clearing image's alpha
    int brushSize = 24;                      // radius in pixels
    bool realTimeTexUpdate = true;
    float textureUpdateSpeed = 0.1f;  // seconds between uploads when not real time
    float brushAlphaStrength = 0.01f;

    // Options
    DrawMode drawMode = DrawMode::Default;
    bool useLockArea = false;
    bool useMaskLayerOnly = false;
    bool useThreshold = false;
    bool getAreaSize = false;
    engine::Vector2 canvasSizeAdjust{0, 0};  // pixels added to the screen-derived size

    // Custom Brushes
    std::vector<engine::AssetRef<engine::Texture>> customBrushes{};
    int selectedBrush = 0;

    // Line Drawing
    engine::Ref<engine::GameObject> previewLineCircle{};  // end-marker template, carries a sprite
    bool snapLinesToGrid = false;
    int gridResolution = 128;  // grid cells across the texture width

    // Overrides
    float resolutionScaler = 1;
    bool overrideResolution = false;
    int overrideWidth = 1024;
    int overrideHeight = 768;

    // Completion (not grouped in the editor)
    float TotalPainted = 0;  // written by the coverage count only
    float Complete = 0;      // threshold on the same scale
    bool completed = false;  // true: the completion call is not made
    bool textureNeedsUpdate = false;
};

// Working state, read-only to everyone but the canvas.
struct PelmoMaskingState {
    int texWidth = 0;
    int texHeight = 0;
    std::vector<uint8_t> pixels;          // the picture, RGBA8, row 0 at v = 0
    std::vector<uint8_t> clearPixels;     // the clearing image; empty on a plain canvas
    std::vector<uint8_t> clearAlpha;      // its alpha bytes, one per pixel, read by the revealing stamp
    std::vector<uint8_t> lockMaskPixels;  // zero-filled with useLockArea; first byte per pixel counts
    bool usingClearingImage = false;
    engine::AssetRef<engine::Texture> drawingTexture;

    int brushSizeX1 = 0;          // 2 * brushSize
    int brushSizeXbrushSize = 0;  // brushSize^2
    int brushSizeX4 = 0;          // cells of the brush's bounding square
    int brushSizeDiv4 = 6;        // joining-line cadence; only SetBrushSize recomputes it
    int gridSize = 10;
    BrushImage customBrush;       // the selected brush image and its placement limits
    float brushAlphaLerpVal = 0;  // kept for callers: SetBrushAlphaStrength stores it, no stamp reads it

    double nextTextureUpdate = 0;
    engine::Vector2 pixelUV, pixelUVOld;
    std::array<engine::Vector2, 20> pixelUVs{}, pixelUVOlds{};
    bool wasTouching = false;
    bool wentOutside = false;
    bool haveStartedLine = false;
    int firstClickX = 0;
    int firstClickY = 0;
    int i = 0;
    engine::Touch touch;  // the last touch read

    int checkAlphaValue = 30;
    // Pixels of `pixels` whose alpha is 0, kept by every write so that the
    // coverage count needs no scan.
    int64_t clearAlphaPixels = 0;

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::MeshRenderer> myRenderer;
    engine::Ref<engine::UIEventDispatcher> eventSystem;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::GameObject> previewLineCircleStart;
    engine::Ref<engine::GameObject> previewLineCircleEnd;
};

class PelmoMasking : public engine::Component, public PelmoMaskingProps, private PelmoMaskingState {
public:
    using Props = PelmoMaskingProps;

    using AreaWasPainted =
        engine::UIEvent<int /*fullArea*/, int /*filledArea*/, float /*percentageFilled*/, engine::Vector3 /*point*/>;
    using onAlphaChange = engine::UIEvent<float /*precentage*/>;
    // Kept for callers: listeners may subscribe, but the canvas raises neither.
    AreaWasPainted AreaPaintedEvent;
    onAlphaChange OnPrecentageAlphaChange;

    static constexpr int kFingerSlots = 20;
    static constexpr int BASE_HEIGHT = 480;  // reference screen height of canvasSizeAdjust
    static const engine::Vector3 kFarPoint;  // where unused preview objects wait

    struct FieldGroup {
        const char* header;
        std::vector<const char*> fields;
    };
    static const std::vector<FieldGroup>& EditorGroups();

    PelmoMasking() = default;
    // A copy takes the settings, never the texture or buffers of the original.
    PelmoMasking(const PelmoMasking& other);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

    // --- Set-up
    void InitializeEverything();
    void SetCanvasImage(engine::AssetRef<engine::Texture> newTexture);
    void ReadClearingImage();

    // --- Clearing
    void ClearImage() { ClearImage(false); }
    void ClearImage(bool updateUndoBuffer);
    void ClearImageWithImage();
    void ClearImageWithAlphaZero();

    // --- Setters
    void SetBrushSize(int newSize);
    void SetPaintColor(engine::Color32 newColor);
    void SetBrushAlphaStrength(float val);
    void SetDrawModeBrush() { drawMode = DrawMode::Default; }
    void SetDrawModeShapes() { drawMode = DrawMode::CustomBrush; }
    void SetDrawModeFill() { drawMode = DrawMode::FloodFill; }
    void SetDrawModePattern() { drawMode = DrawMode::Pattern; }
    void SetDrawModeLine() { drawMode = DrawMode::ShapeLines; }
    void SetDrawModeEraser() { drawMode = DrawMode::Eraser; }

    // --- Drawing (pixel coordinates of the canvas texture)
    void DrawCircle(int x, int y);
    void ReadCurrentCustomBrush();
    void DrawPoint(int x, int y);
    void DrawPoint(int pixel);
    void DrawLine(int startX, int startY, int endX, int endY);
    void DrawLine(engine::Vector2 start, engine::Vector2 end);
    void EraseWithImage(int x, int y);
    void DrawPatternCircle(int x, int y);  // kept for callers: draws nothing

    // --- Line mode
    void DrawShapeLinePreview(int x, int y);
    int SnapToGrid(int val) const;
    engine::Vector3 PixelToWorld(int x, int y) const;

    // --- Export (the caller owns the result)
    engine::AssetRef<engine::Texture> GetCanvasAsTexture() const;
    engine::AssetRef<engine::Texture> GetScreenshot();

    // Read-only view of the working state (tests, automation, debug views).
    const PelmoMaskingState& state() const { return *this; }

private:
    static constexpr const char* targetTexture = "_MainTex";
    static constexpr engine::FilterMode filterMode = engine::FilterMode::Point;
    static constexpr engine::Color32 clearColor{255, 255, 255, 255};
    static constexpr float scaleAdjust = 1.0f;

    // Wake sequence and set-up steps
    void StartupValidation();
    void PrepareLinePreview();
    void MeasureProvisionalSize();
    void BuildTextureAndBuffers();
    void ParkPreview();
    void UpdateLineModePreviewObjects();

    // Per-frame work
    void MousePaint();
    void TouchPaint();
    void StampWithMode(engine::Vector2 stampPosition);
    void JoinWithMode(engine::Vector2 from, engine::Vector2 to);
    void ReleaseMouseLine();
    void ReleaseTouchLine();
    void UpdateTexture();

    // Brush stamps and the coverage count
    void DrawCustomBrush(int px, int py);
    void DrawLineWithBrush(engine::Vector2 start, engine::Vector2 end);
    void CheckAlphaPrecentage();

    // Engine access
    engine::Material& CanvasMaterial();
    PaintSurface Surface();
    const CircleSpans& Spans();  // the circle table of the current brush values
    void RecountClearPixels();   // after a write of the whole picture
    bool PointerOverUI(int pointerId) const;
    bool UISelectionActive() const;
    // Stamp position under a screen point, or none when the cast misses.
    std::optional<engine::Vector2> Cast(engine::Vector2 screenPoint);
    std::optional<engine::Vector2> AimPoint() const;
    bool FingerSupported(int fingerId);

    engine::AssetRef<engine::Material> fallbackMaterial_;  // only without a MeshRenderer
    int clearWidth_ = 0;                                   // size of clearPixels, for a set-up that starts over from it
    int clearHeight_ = 0;
    bool warnedFinger_ = false;
    CircleSpans circleSpans_;
};
