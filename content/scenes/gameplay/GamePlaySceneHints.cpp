// The hint line under the top bar, one rule per moment of the decoration,
// most specific first.
#include "content/scenes/gameplay/GamePlayHint.h"
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "decorate/DragObjects.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace content::gameplay {
namespace {
// A cleaning tool is sent off when its step is done; its hint goes with it
// rather than staying up while the tool slides away.
std::function<bool()> SentOff(const Ref<GameObject>& tool) {
    return [tool] {
        const DragObjects* drag = tool ? tool->GetComponent<DragObjects>() : nullptr;
        return drag && drag->check;
    };
}
}  // namespace

void BuildHints(GamePlayBuild& b) {
    PhoneCaseManagerScript& d = b.driver;
    GameObject* machine = d.laserMachineAnimator ? &d.laserMachineAnimator->gameObject() : nullptr;
    // A soft pill behind the words keeps them readable over the backdrop.
    Image& pill = UiPicture(b.world, "Hint", *b.ui, {.at = {0, -222}, .size = {900, 96}, .anchor = {0.5f, 1}},
                            b.art.common.ui.panel);
    pill.type = ImageType::Sliced;
    pill.color = {1, 1, 1, 0.88f};
    Text& label = UiLabel(b.world, "HintTxt", pill.transform(), {.size = {860, 80}}, "",
                          {.size = 42, .color = {0.36f, 0.23f, 0.43f, 1}});
    auto& hint = b.world.Create("StageHint").AddComponent<GamePlayHint>();
    hint.label = label;
    hint.shown = pill.gameObject();
    // Raised, it fits between the settings button and the coin bar, on two
    // lines at a size that still reads.
    hint.raisedAt = {-25, -95};
    hint.raisedSize = {384, 118};
    hint.raisedFontSize = 33;
    using R = GamePlayHint::Rule;
    const auto scroller = [&d](size_t k) {
        return k < d.PaintScroller.size() ? d.PaintScroller[k] : Ref<GameObject>();
    };
    GameObject* textureShown = nullptr;
    if (const CaseSelection* chosen = d.select >= 0 && size_t(d.select) < d._caseSelection.size()
                                          ? &d._caseSelection[size_t(d.select)]
                                          : nullptr;
        chosen && chosen->textuerCanvasCase)
        textureShown = &chosen->textuerCanvasCase->gameObject();
    hint.rules = {
        R{{d.complatePanel}, ""},
        // The show's own lines sit in the top bar, clear of its ribbon.
        R{{d.hangingScroller}, "Hang a charm, then tap Show it", true},
        R{{d.doneBtn}, "Tap Done for your coins", true},
        R{{d.finalCanvas, d.backBtn}, "All done! Back for a new case", true},
        R{{d.finalCanvas}, "Everyone loves your case!", true},
        R{{d.ArtAnim}, "Printing your art..."},
        R{{machine}, "Hold the button to burn it in"},
        R{{d.stickerScroller}, "Add stickers and style them"},
        R{{d.glitterObj}, "Brush glitter on the case"},
        R{{d.HairDryrerObj}, "Dry the glue with the dryer", false, SentOff(d.HairDryrerObj)},
        R{{d.SprayObj, d.MainItemBar}, "Spray colour on the case"},
        R{{d.SprayObj}, "Spray glue all over the case"},
        R{{scroller(5), textureShown}, "The empty tile brings paint back"},
    };
    for (size_t k = 0; k < d.PaintScroller.size(); ++k)
        hint.rules.push_back(R{{d.MainItemBar, scroller(k)}, "Pick a decoration below"});
    hint.rules.push_back(R{{d.MainItemBar}, "Open a tab below"});
    hint.rules.push_back(R{{d.WaterDryrerObj}, "Wipe the case with the towel", false, SentOff(d.WaterDryrerObj)});
    hint.rules.push_back(R{{d.WaterSprayObj}, "Spray water to wash the dust off", false, SentOff(d.WaterSprayObj)});
}

}  // namespace content::gameplay
