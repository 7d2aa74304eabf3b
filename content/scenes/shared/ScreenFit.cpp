/*
 * Turns the reference sizes into camera, canvas, backdrop and edge settings, so scenes share one
 * set of proportions. The camera and the backdrop both scale from the reference view's height,
 * which keeps the world picture matched to what the camera frames.
 */
#include "content/scenes/shared/ScreenFit.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MirroredSurround.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace content {

Camera& MakeSceneCamera(World& world, Color background) {
    GameObject& camera = world.Create("Main Camera", Vector3{0, 0, -10});
    camera.SetTag("MainCamera");
    // The orthographic size is half the visible height: a 20 unit view gives 10.
    return camera.Add<Camera>(
        {.orthographicSize = kReferenceView.y / 2, .backgroundColor = background, .fitArea = kReferenceView});
}

CanvasProps FittedCanvas(int sortingOrder) {
    return {.sortingOrder = sortingOrder,
            .referenceResolution = kReferenceCanvas,
            .screenMatchMode = ScreenMatchMode::Expand,
            .fitSafeArea = true};
}

GameObject& WorldBackdrop(World& world, const std::string& name, const AssetRef<Sprite>& picture, int sortingOrder) {
    GameObject& shown = world.Create(name);
    // Without a usable picture the caller still gets a valid, empty object; the height test also
    // keeps the scale below from being zero or negative.
    if (!picture || !picture->texture || picture->rect.height <= 0) return shown;
    // A picture 1920 pixels high over 20 units gives 96 pixels per unit.
    const float ppu = picture->rect.height / kReferenceView.y;
    shown.Add<SpriteRenderer>(
        {.sprite = Sprite::Create(picture->texture, {}, {0.5f, 0.5f}, ppu, picture->name + "-world"),
         .sortingOrder = sortingOrder});
    shown.AddComponent<MirroredSurround>();
    return shown;
}

void ReachEdges(GameObject& element, ReachScreenEdgesProps sides) { element.Add<ReachScreenEdges>(sides); }

void SpanWidth(GameObject& element, ReachScreenEdgesProps sides) {
    if (RectTransform* rect = AsRect(element)) {
        rect->anchorMin.x = 0;
        rect->anchorMax.x = 1;
        // With the anchors at 0 and 1, a zero size delta makes the width exactly the parent's.
        rect->sizeDelta.x = 0;
        rect->anchoredPosition.x = 0;
    }
    ReachEdges(element, sides);
}

}  // namespace content
