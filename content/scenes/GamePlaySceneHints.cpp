// The hint line under the top bar, one rule per moment of the decoration,
// most specific first.
#include "content/scenes/GamePlayHint.h"
#include "content/scenes/GamePlaySceneBuild.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace content::gameplay {

// Builds the pill and its label, then a GamePlayHint that drives both. The driver's references are
// read once, here, so they must be filled in before the call; a rule with a null object never
// applies.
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
    // The component sits on an object of its own because it switches the pill off; on the pill
    // itself it would stop updating and could not bring it back.
    auto& hint = b.world.Create("StageHint").AddComponent<GamePlayHint>();
    hint.label = label;
    hint.shown = pill.gameObject();
    using R = GamePlayHint::Rule;
    // The first match wins, so the order is the priority. With both SprayObj and MainItemBar shown
    // the colour hint must come before the glue hint, which would match too.
    hint.rules = {
        R{{d.finalCanvas}, ""},
        R{{d.ArtAnim}, "Printing your art..."},
        R{{machine}, "Hold the button to burn it in"},
        R{{d.stickerScroller}, "Add stickers and style them"},
        R{{d.glitterObj}, "Brush glitter on the case"},
        R{{d.HairDryrerObj}, "Dry the glue with the dryer"},
        R{{d.SprayObj, d.MainItemBar}, "Spray colour on the case"},
        R{{d.SprayObj}, "Spray glue all over the case"},
        R{{d.MainItemBar}, "Pick a decoration below"},
        R{{d.WaterDryrerObj}, "Wipe the case with the towel"},
        R{{d.WaterSprayObj}, "Spray water to wash the dust off"},
    };
}

}  // namespace content::gameplay
