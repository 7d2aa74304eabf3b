// The finished case's keeping: the capture component, and its notice line
// (a dark pill high on the screen, over the completion panel's shade).
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "content/scenes/gameplay/GamePlaySceneParts.h"
#include "gallery/CaseCapture.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace content::gameplay {

void BuildCaseKeeping(GamePlayBuild& b) {
    auto& capture = b.world.Create("CaseCapture").AddComponent<CaseCapture>();
    if (!b.ui) return;
    GameObject& pill = UiObject(b.world, "GalleryNotice", *b.ui, {.at = {0, 560}, .size = {960, 150}});
    pill.Add<Image>({.color = {0.2f, 0.12f, 0.26f, 0.88f}, .raycastTarget = false});
    Text& line = UiLabel(b.world, "Text", pill.transform(), {.size = {900, 130}}, "", {.size = 38, .bold = false});
    line.raycastTarget = false;
    capture.notice = pill;
    capture.noticeText = line;
    pill.SetActive(false);
}

}  // namespace content::gameplay
