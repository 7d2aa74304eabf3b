// The gameplay scene's builder, split by area. BuildGamePlayScene (in
// GamePlayScene.cpp) makes the driver, then calls these in order; each lays
// out its objects and fills the driver fields that belong to it.
#pragma once
#include <functional>
#include <string>

#include "content/scenes/gameplay/GamePlayPictures.h"
#include "content/scenes/gameplay/GamePlaySceneParts.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "economy/CoinsHandler.h"

namespace engine {
class Button;
class Transform;
class World;
}  // namespace engine

namespace content::gameplay {

struct GamePlayBuild {
    engine::World& world;
    const GamePlayPictures& art;
    PhoneCaseManagerScript& driver;

    engine::Transform* caseBody = nullptr;  // the case and what lies on it, at kCaseScale
    engine::Transform* casePos = nullptr;
    engine::Transform* charmRing = nullptr;  // on the camera module
    engine::Transform* ui = nullptr;         // the canvas
    CoinsHandler* wallet = nullptr;

    // A button's click as a call of a driver operation, by index when given.
    std::function<void()> Call(void (PhoneCaseManagerScript::*op)()) const;
    std::function<void()> Call(void (PhoneCaseManagerScript::*op)(int), int index) const;
};

// A Next button of one of the stages (GamePlaySceneUI.cpp).
engine::Button& MakeNextButton(GamePlayBuild& b, engine::Transform& parent, const std::string& name, const Place& place,
                               std::function<void()> click);

// GamePlaySceneCase.cpp: camera, event system, backdrop, work board, the case
// with its overlays, the catalogue and the pattern object.
void BuildWorkbench(GamePlayBuild& b);
// GamePlaySceneTools.cpp: water spray, towel, hair dryer, spray bottle with
// its nozzle and spray, glitter brush, the cleaning sparkle.
void BuildTools(GamePlayBuild& b);
// GamePlaySceneLayers.cpp: the canvas template, the art template and ArtAnim.
void BuildLayerTemplates(GamePlayBuild& b);
// GamePlaySceneLaser.cpp: the laser machine with its animations, smoke and
// hold button.
void BuildLaser(GamePlayBuild& b);
// GamePlaySceneStickers.cpp: the sticker and charm templates, their
// scrollers, the size slider and the Next buttons of both stages.
void BuildStickers(GamePlayBuild& b);
// GamePlaySceneUI.cpp: the canvas, top bar (back, coins), main item bar, the
// item scrollers and the Next button.
void BuildInterface(GamePlayBuild& b);
// GamePlaySceneFinal.cpp: the final-show stage and the completion panel.
void BuildFinalShow(GamePlayBuild& b);
// GamePlaySceneHints.cpp: the hint line that says what to do next.
void BuildHints(GamePlayBuild& b);
// GamePlaySceneProgress.cpp: the preparation's step marks and meter, the
// laser's burn meter.
void BuildProgress(GamePlayBuild& b);
// GamePlaySceneEconomy.cpp: coin- and advert-locked items, the double-coins
// button, their dialogues and the settings popup.
void BuildEconomy(GamePlayBuild& b);
// GamePlaySceneGallery.cpp: keeping the finished case in "My cases", and the
// line that says when it could not be kept.
void BuildCaseKeeping(GamePlayBuild& b);
// GamePlaySceneLeave.cpp: the back button's question before a decoration is
// thrown away; made last, so it lies over every other panel.
void BuildLeaveQuestion(GamePlayBuild& b);

}  // namespace content::gameplay
