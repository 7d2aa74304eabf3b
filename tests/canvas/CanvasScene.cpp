/*
 * Builds the scenes, pictures and expected results that the canvas tests share. The constructor
 * makes the world with an optional camera and event object, AddCanvas puts a paint canvas into it,
 * and ScreenAt turns a canvas pixel into the screen point at which a pointer call must aim. The
 * free functions read the canvas's RGBA bytes back, four per pixel with alpha last, or work out
 * the alpha map a test should find.
 */
#include "tests/canvas/CanvasScene.h"

#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventDispatcher.h"

using namespace engine;

AssetRef<Texture> PatternImage(int width, int height) {
    auto t = Texture::Create(width, height, "pattern");
    auto& p = t->pixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            size_t at = (size_t(y) * width + x) * 4;
            // Bytes wrap at 256, but 3 and 5 are odd, so red tells 256 columns apart and green 256
            // rows.
            p[at] = uint8_t(x * 3 + 1);
            p[at + 1] = uint8_t(y * 5 + 2);
            p[at + 2] = uint8_t(x + y);
            // The remainder runs from 0 to 254 and the added 1 keeps it off 0, so only the left
            // quarter is transparent. At width 16, columns 0 to 3 get 0 and pixel (4, 0) gets 1 +
            // 28 = 29.
            p[at + 3] = x < width / 4 ? 0 : uint8_t(1 + (x * 7 + y * 11) % 255);
        }
    t->Apply();
    return t;
}

AssetRef<Texture> SolidImage(int width, int height, Color32 c) {
    auto t = Texture::Create(width, height, "solid");
    auto& p = t->pixels();
    for (size_t at = 0; at < p.size(); at += 4) {
        p[at] = c.r;
        p[at + 1] = c.g;
        p[at + 2] = c.b;
        p[at + 3] = c.a;
    }
    t->Apply();
    return t;
}

// Members are set up in the order the class declares them: log first, so it catches what the world
// says from its start, then worldPtr, then the reference into it. Declaring world before worldPtr
// would bind it to nothing.
CanvasScene::CanvasScene(bool camera, bool eventSystem) : worldPtr(std::make_unique<World>()), world(*worldPtr) {
    Log::SetStderr(false);  // the capture keeps every line; the expected warnings need no echo
    if (camera) {
        GameObject& cam = world.Create("Main Camera", Vector3{0, 0, -10});
        cam.SetTag("MainCamera");
        cam.Add<Camera>();
    }
    if (eventSystem) world.Create("EventSystem").Add<UIEventDispatcher>();
}

PelmoMasking& CanvasScene::AddCanvas(const PelmoMaskingProps& props, AssetRef<Texture> image, CanvasParts parts,
                                     Vector3 centre) {
    GameObject& o = world.Create("Canvas", centre);
    o.transform().SetLocalScale(parts.scale);
    if (parts.mesh) o.Add<MeshFilter>({.mesh = Mesh::Quad()});
    if (parts.renderer)
        o.Add<MeshRenderer>({.sharedMaterial = Material::Create(image), .sortingOrder = parts.sortingOrder});
    if (parts.collider) o.Add<MeshCollider>();
    if (parts.line) o.Add<LineRenderer>();
    // Added last, so the chosen parts are already on the object when the canvas wakes.
    return o.Add<PelmoMasking>(props);
}

StandInDriver& CanvasScene::AddDriver() { return world.Create("PhoneCaseManager").Add<StandInDriver>(); }

GameObject& CanvasScene::AddButtonAtScreenCentre() {
    GameObject& root = CreateUIObject(world, "Canvas UI");
    root.Add<engine::Canvas>();
    GameObject& button = CreateUIObject(world, "Btn", &root.transform());
    button.Add<Image>();
    button.Add<Button>();
    return button;
}

Vector2 CanvasScene::ScreenAt(const PelmoMasking& canvas, float px, float py) const {
    const auto& s = canvas.state();
    // The half pixel aims at the pixel's centre, and taking off 0.5 moves the range 0 to 1 onto a
    // quad centred on its origin. Pixel 0 of 100 gives -0.495, which a scale of 8 turns into -3.96
    // world units.
    Vector3 local{(px + 0.5f) / s.texWidth - 0.5f, (py + 0.5f) / s.texHeight - 0.5f, 0};
    Vector3 w = canvas.transform().TransformPoint(local);
    Vector3 screen = Camera::main(world)->WorldToScreenPoint(w);
    return {screen.x, screen.y};
}

uint8_t AlphaAt(const PelmoMasking& canvas, int x, int y) {
    return canvas.state().pixels[(size_t(y) * canvas.state().texWidth + x) * 4 + 3];
}

int PaintedCount(const PelmoMasking& canvas) {
    int n = 0;
    const auto& p = canvas.state().pixels;
    for (size_t at = 3; at < p.size(); at += 4) n += p[at] != 0;
    return n;
}

std::vector<uint8_t> ExpectedPlusStamps(int width, int height, const std::vector<std::pair<int, int>>& centres,
                                        uint8_t a) {
    std::vector<uint8_t> map(size_t(width) * height, 0);
    // A centre off the canvas can still paint a neighbour inside it, so the bounds are tested per
    // cell. At width 10, centre (5, 3) sets entries 35, 34 and 25.
    for (auto [x, y] : centres)
        for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {0, -1}})
            if (x + dx >= 0 && y + dy >= 0 && x + dx < width && y + dy < height)
                map[size_t(y + dy) * width + x + dx] = a;
    return map;
}

std::vector<uint8_t> AlphaMap(const PelmoMasking& canvas) {
    std::vector<uint8_t> map;
    const auto& p = canvas.state().pixels;
    for (size_t at = 3; at < p.size(); at += 4) map.push_back(p[at]);
    return map;
}

int CountLogged(const LogCapture& log, LogLevel level, const std::string& prefix) {
    int n = 0;
    for (const auto& l : log.lines()) n += l.level == level && l.text.rfind(prefix, 0) == 0;
    return n;
}
