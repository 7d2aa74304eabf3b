// The texture overlay drawn into the world: only the share its fill shows,
// placed over the area it covers, and stacked like a layer: above what was
// laid before it, below what is laid after.
#include <gtest/gtest.h>

#include "content/scenes/gameplay/GamePlayTextureOverlay.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/gameplay/GamePlayFixture.h"

using namespace engine;

namespace {

AssetRef<Sprite> Red() {
    auto texture = Texture::Create(8, 8, "red");
    for (size_t at = 0; at < texture->pixels().size(); at += 4) {
        texture->pixels()[at] = 255;
        texture->pixels()[at + 3] = 255;
    }
    return Sprite::Create(texture, {}, {0.5f, 0.5f}, 100, "red");
}

}  // namespace

TEST(GamePlayTextureOverlay, DrawsTheFilledShareOverItsArea) {
    Log::SetStderr(false);
    World world;
    world.screen().width = world.screen().height = 200;
    GameObject& camera = world.Create("Main Camera", Vector3{0, 0, -10});
    camera.SetTag("MainCamera");
    camera.Add<Camera>({.orthographicSize = 2, .backgroundColor = Color::black()});
    // Covers the middle half of the view (2 x 2 of 4 x 4 units).
    GameObject& holder = CreateUIObject(world, "TextureCase");
    GameObject& shown = CreateUIObject(world, "TextureImage", &holder.transform());
    auto& picture = shown.Add<Image>({.sprite = Red(),
                                      .type = ImageType::Filled,
                                      .fillMethod = FillMethod::Vertical,
                                      .fillOrigin = int(OriginVertical::Top),
                                      .fillAmount = 0.5f});
    holder.Add<content::GamePlayTextureOverlay>({.size = {2, 2}});
    auto& frame = world.Service<RenderSystem>().framebuffer();
    world.Step();
    auto red = [&](int x, int y) { return frame.ReadPixel(x, y).r > 200; };  // y from the bottom
    EXPECT_TRUE(red(100, 140)) << "the upper half is filled";
    EXPECT_FALSE(red(100, 60)) << "the lower half is not yet";
    EXPECT_FALSE(red(30, 140)) << "nothing outside the area";
    picture.fillAmount = 1;
    world.Step();
    EXPECT_TRUE(red(100, 60));
}

TEST(GamePlayTextureOverlay, StacksAboveEarlierLayersAndBelowLaterOnes) {
    GamePlayFixture game({.caseIndex = 0});
    game.Begin();
    PhoneCaseManagerScript& d = game.driver();
    d.MainItemBar->SetActive(true);
    game.hand.Frames(2);
    d.SolidColorMaskingInstantiate(0);
    game.hand.Tap(d.MainItemBar->transform().GetChild(5)->gameObject(), "texture tab");
    game.hand.Frames(2);
    game.hand.Tap(game.ItemOf(d.PaintScroller[5], 1), "a texture");
    game.hand.Frames(2);
    auto& overlay = *d._caseSelection.at(0).textuerCanvasCase->GetComponent<content::GamePlayTextureOverlay>();
    const int earlier = d._solidInstant.back()->GetComponent<MeshRenderer>()->sortingOrder;
    EXPECT_GT(overlay.sortingOrder, earlier);
    d.GlitterMaskingInstantiate(0);
    GameObject& later = *d._glitterInstant.back();
    EXPECT_GE(later.GetComponent<MeshRenderer>()->sortingOrder, overlay.sortingOrder);
    // Equal orders draw in hierarchy order: the later layer lies after the holder.
    int holderAt = -1, layerAt = -1, i = 0;
    game.world.ForEachInHierarchyOrder([&](GameObject& o) {
        if (&o == &overlay.gameObject()) holderAt = i;
        if (&o == &later) layerAt = i;
        ++i;
    });
    EXPECT_LT(holderAt, layerAt);
}
