// The back button's question. Leaving mid-decoration loses the case, so the
// back button and the back key ask first; Stay is the left, safe answer.
#include "content/art/Art.h"
#include "content/scenes/dialogs/DialogPanels.h"
#include "content/scenes/gameplay/GamePlayLeaveQuestion.h"
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace content::gameplay {

// Builds the dialog, hands its panel and the completion panel to one GamePlayLeaveQuestion, and
// routes the three buttons to that component's Stay, Leave and Back. The driver's complatePanel
// and backBtn are read once, here, so both have to be set before this runs; with no backBtn the
// dialog is still built, but nothing is hooked to open it.
void BuildLeaveQuestion(GamePlayBuild& b) {
    const UiArt& ui = b.art.common.ui;
    auto dialog = dialogs::MakeDialog(
        b.world, *b.ui, "LeavePanel", ui,
        {.title = "Leave this case?", .message = "Your decoration will be lost.", .icon = ui.home, .size = {860, 760}});
    auto& question = b.world.Create("LeaveQuestion").AddComponent<GamePlayLeaveQuestion>();
    question.question = *dialog.panel;
    question.completionPanel = b.driver.complatePanel;
    // The click handlers hold this Ref and test it on each press, so a click does nothing once the
    // component is gone.
    const Ref<GamePlayLeaveQuestion> q(question);
    // Measured from the box's centre: a box 760 high gives -380 + 140 = -240, which puts both
    // buttons' centres 140 above its bottom edge.
    const float y = -AsRect(*dialog.box)->sizeDelta.y / 2 + 140;
    dialogs::LabelButton(b.world, *dialog.box, "StayBtn", {.at = {-190, y}, .size = {330, 140}}, ui.buttonGreen, "Stay",
                         [q] {
                             if (q) q->Stay();
                         });
    dialogs::LabelButton(b.world, *dialog.box, "LeaveBtn", {.at = {190, y}, .size = {330, 140}}, ui.buttonPink, "Leave",
                         [q] {
                             if (q) q->Leave();
                         });
    if (GameObject* back = b.driver.backBtn.get())
        if (auto* button = back->GetComponent<Button>())
            button->onClick.AddListener([q] {
                if (q) q->Back();
            });
}

}  // namespace content::gameplay
