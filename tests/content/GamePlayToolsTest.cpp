// The tools act under the finger: a cleaning tool taken where a player takes
// it (its grip) carries its hit area within a finger's width of the pointer,
// wherever it goes over the case, right edge included; a spray can that jumps
// to the finger has its nozzle, where the glue lands, right under it; the
// towel leaves a wiped trail.
#include <gtest/gtest.h>

#include "content/autoplay/AutoplayGestures.h"
#include "content/scenes/gameplay/GamePlayWipeTrail.h"
#include "decorate/DragObjects.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "tests/support/gameplay/GamePlayFixture.h"

using namespace engine;

namespace {

constexpr float kFingerWidth = 1.0f;  // world units, about 100 px on a 1080 px screen

float Distance(Vector3 a, Vector3 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }

}  // namespace

TEST(GamePlayTools, CleaningToolsActWithinAFingersWidthOfThePointer) {
    GamePlayFixture game({.caseIndex = 0});
    game.Begin();
    PhoneCaseManagerScript& d = game.driver();
    for (const Ref<GameObject>& tool : {d.WaterSprayObj, d.HairDryrerObj, d.WaterDryrerObj}) {
        SCOPED_TRACE(tool->name());
        tool->SetActive(true);
        game.hand.Seconds(1.2);  // slides in
        GameObject& hit = tool->transform().GetChild(0)->gameObject();
        game.hand.Down(game.hand.ScreenOf(content::autoplay::ColliderCentre(*tool)));
        // To the case's right edge, then its top left.
        for (Vector3 to : {Vector3{2.3f, -0.5f, 0}, Vector3{-2.2f, 3.5f, 0}}) {
            game.hand.MoveTo(game.hand.ScreenOf(to), 40);
            game.hand.Frames(2);
            EXPECT_LT(Distance(hit.transform().position(), game.hand.WorldOf(game.hand.pointer())), kFingerWidth);
        }
        game.hand.Up();
        game.hand.Frames(20);
        tool->SetActive(false);
    }
}

TEST(GamePlayTools, TheSprayCanSpraysUnderTheFinger) {
    GamePlayFixture game({.caseIndex = 0});
    game.Begin();
    PhoneCaseManagerScript& d = game.driver();
    d.SprayObj->SetActive(true);
    game.hand.Seconds(1.2);
    const Vector2 press = game.hand.ScreenOf(Vector3{1.5f, 2, 0});
    game.hand.Down(press);
    game.hand.Frames(40);  // tilted by now
    const Vector3 nozzle = d.SprayObj->transform().GetChild(0)->position();
    EXPECT_LT(Distance(nozzle, game.hand.WorldOf(press)), 0.05f);
    game.hand.Up();
}

// A player reaches for the body of a sprayer or a dryer as readily as for its
// nozzle: the middle of the picture takes the tool too, once it has slid in.
TEST(GamePlayTools, TheBodyOfASprayerOrADryerTakesThePress) {
    GamePlayFixture game({.caseIndex = 0});
    game.Begin();
    PhoneCaseManagerScript& d = game.driver();
    for (const Ref<GameObject>& tool : {d.WaterSprayObj, d.HairDryrerObj}) {
        SCOPED_TRACE(tool->name());
        tool->SetActive(true);
        game.hand.Frames(2);
        GameObject& body = tool->transform().Find("Body")->gameObject();
        auto middle = [&] {
            const Rect r = body.GetComponent<SpriteRenderer>()->sprite->localBounds();
            const Vector3 at = body.transform().position();
            return Vector3{at.x + r.x + r.width / 2, at.y + r.y + r.height * 0.3f, 0};
        };
        game.hand.Down(game.hand.ScreenOf(middle()));  // still sliding in: not yet
        game.hand.MoveTo(game.hand.ScreenOf(middle() + Vector3{0, 2, 0}), 40);
        game.hand.Up();
        game.hand.Seconds(1.2);
        const Vector3 home = tool->transform().position();
        EXPECT_NEAR(home.x, 0, 1e-3f);
        EXPECT_NEAR(home.y, 0, 1e-3f);

        game.hand.Down(game.hand.ScreenOf(middle()));
        game.hand.MoveTo(game.hand.ScreenOf(middle() + Vector3{-1, 2, 0}), 40);
        game.hand.Frames(2);
        EXPECT_NEAR(tool->transform().position().x, -1, 0.1f);
        EXPECT_NEAR(tool->transform().position().y, 2, 0.1f);
        game.hand.Up();
        game.hand.Frames(20);
        tool->SetActive(false);
    }
}

// The towel wipes a visible band where it passes; the wiping is still counted
// by contacts alone, and once the towel is done its band and its hint go.
TEST(GamePlayTools, TheTowelLeavesAWipedTrailAndItsHintGoesWhenItIsDone) {
    GamePlayFixture game({.caseIndex = 0});
    game.Begin();
    PhoneCaseManagerScript& d = game.driver();
    d.WaterSprayObj->SetActive(false);
    d.waterCase->color = {1, 1, 1, 1};  // soaked, as the spray leaves it
    d.WaterDryrerObj->SetActive(true);
    game.hand.Seconds(1.2);
    const Text& hint = *game.At("Canvas/Hint/HintTxt").GetComponent<Text>();
    EXPECT_EQ(hint.text, "Wipe the case with the towel");

    GameObject& trail = game.At("CaseParent/CaseBody/Water/WipeTrail");
    auto& wipe = *trail.GetComponent<content::GamePlayWipeTrail>();
    EXPECT_EQ(wipe.WipedShare(), 0);
    game.hand.Down(game.hand.ScreenOf(content::autoplay::ColliderCentre(*d.WaterDryrerObj)));
    game.hand.MoveTo(game.hand.ScreenOf(Vector3{-1.6f, 2.6f, 0}), 40);
    game.hand.MoveTo(game.hand.ScreenOf(Vector3{1.6f, 2.6f, 0}), 40);
    game.hand.Frames(2);
    const float contactsAlpha = d.waterCase->color.a;
    game.hand.Up();
    game.hand.Frames(2);

    // The band across the top is clean; the bottom of the case is still wet.
    const Texture& picture = *trail.GetComponent<SpriteRenderer>()->sprite->texture;
    auto alphaAt = [&](Vector3 world) {
        const Vector3 local = trail.transform().InverseTransformPoint(world);
        const Sprite& s = *trail.GetComponent<SpriteRenderer>()->sprite;
        return picture
            .GetPixel(int(local.x * s.pixelsPerUnit + s.pivot.x * picture.width()),
                      int(local.y * s.pixelsPerUnit + s.pivot.y * picture.height()))
            .a;
    };
    const Vector3 wiped = game.hand.WorldOf(game.hand.ScreenOf(Vector3{0, 2.6f, 0}));
    EXPECT_GT(alphaAt(wiped), 150);
    EXPECT_EQ(alphaAt({1.7f, -3.5f, 0}), 0);  // well off the stroke
    EXPECT_GT(wipe.WipedShare(), 0.02f);
    EXPECT_EQ(d.waterCase->color.a, contactsAlpha) << "the trail counts nothing itself";
    EXPECT_LT(contactsAlpha, 1) << "the stroke's contacts still count";

    d.WaterDryrerObj->GetComponent<DragObjects>()->check = true;  // sent off: the wiping is done
    game.hand.Frames(2);
    EXPECT_FALSE(trail.GetComponent<SpriteRenderer>()->enabled);
    EXPECT_NE(hint.text, "Wipe the case with the towel");
}
