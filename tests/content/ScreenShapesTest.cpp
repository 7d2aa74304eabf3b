// Every scene on screens longer and wider than 9:16: the scene's own art
// reaches each edge of the frame (no strip of the camera's clear colour or
// of black), every button the player may press lies wholly on screen, and
// the gameplay scene's bars run from edge to edge.
#include <gtest/gtest.h>

#include <string>

#include "content/Game.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/consent/ConsentSimulator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

struct Shape {
    int w, h;
};
constexpr Shape kShapes[] = {{1170, 2532}, {1080, 2400}, {360, 800}, {768, 1024}};
const char* const kScenes[] = {"StartUp", "MainMenu", "CaseSelection", "Loading", "GamePlayScene", "Demo"};

struct SceneOnScreen {
    testing_support::TempDir data;
    World world;
    SceneOnScreen(const std::string& scene, Shape s) {
        Log::SetStderr(false);
        world.screen().width = s.w;
        world.screen().height = s.h;
        world.screen().safeArea = {0, 0, float(s.w), float(s.h)};
        world.Service<Prefs>().Configure(data.path());
        world.Service<ConsentSimulator>().SetStorePath(data.path() / "consent");
        EXPECT_EQ(content::InstallGame(world, {.scene = scene, .caseIndex = {}}), "");
        world.StepSeconds(0.5);
    }
    const Framebuffer& frame() { return world.Service<RenderSystem>().framebuffer(); }
};

// An edge line is a bar when most of it is one flat fill the scene did not draw.
bool IsBar(const Framebuffer& f, bool row, int at, Color32 clear) {
    const int n = row ? f.width() : f.height();
    int flat = 0;
    for (int i = 0; i < n; ++i) {
        const Color32 p = row ? f.ReadPixel(i, at) : f.ReadPixel(at, i);
        flat += p == clear || (p.r == 0 && p.g == 0 && p.b == 0);
    }
    return flat * 2 > n;
}

bool UnderMask(const Transform& t) {
    for (const Transform* at = t.parent(); at; at = at->parent())
        if (at->GetComponent<RectMask2D>()) return true;
    return false;
}

GameObject* FindEvenHidden(const World& world, const std::string& name) {
    GameObject* found = nullptr;
    world.ForEachInHierarchyOrder(
        [&](GameObject& o) {
            if (!found && o.name() == name) found = &o;
        },
        /*includeInactive=*/true);
    return found;
}

}  // namespace

TEST(ScreenShapes, EverySceneFillsTheScreenAndKeepsItsButtonsOnIt) {
    for (Shape s : kShapes) {
        for (const char* scene : kScenes) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            SceneOnScreen shown(scene, s);
            Camera* camera = Camera::main(shown.world);
            ASSERT_NE(camera, nullptr);
            const Color32 clear = ToColor32(camera->backgroundColor);
            const Framebuffer& f = shown.frame();
            // The demo's ground is its clear colour; there only black is a bar.
            const Color32 bar = std::string(scene) == "Demo" ? Color32{0, 0, 0, 255} : clear;
            EXPECT_FALSE(IsBar(f, true, 0, bar)) << "bottom row";
            EXPECT_FALSE(IsBar(f, true, s.h - 1, bar)) << "top row";
            EXPECT_FALSE(IsBar(f, false, 0, bar)) << "left column";
            EXPECT_FALSE(IsBar(f, false, s.w - 1, bar)) << "right column";

            shown.world.ForEach<Button>([&](Button& b) {
                if (!b.gameObject().activeInHierarchy() || UnderMask(b.transform())) return;
                auto* rect = AsRect(b.gameObject());
                if (!rect) return;
                for (Vector2 c : rect->GetWorldCorners()) {
                    EXPECT_GE(c.x, -0.5f) << b.gameObject().name();
                    EXPECT_LE(c.x, s.w + 0.5f) << b.gameObject().name();
                    EXPECT_GE(c.y, -0.5f) << b.gameObject().name();
                    EXPECT_LE(c.y, s.h + 0.5f) << b.gameObject().name();
                }
            });
            if (std::string(scene) != "GamePlayScene") continue;
            for (const char* name : {"MainItemBar", "SolidScroller", "StickerScroller"}) {
                GameObject* o = FindEvenHidden(shown.world, name);
                ASSERT_NE(o, nullptr) << name;
                auto corners = AsRect(*o)->GetWorldCorners();
                EXPECT_NEAR(corners[0].x, 0, 0.5f) << name;
                EXPECT_NEAR(corners[2].x, s.w, 0.5f) << name;
            }
        }
    }
}
