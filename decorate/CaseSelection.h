// One phone case of the catalogue: its looks for every stage and the layer
// images by item index. A plain record; the chosen case's index comes from the
// case selection screen.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "platform/render/Sprite.h"

namespace engine {
class Transform;
class Image;
}  // namespace engine

struct CaseSelection {
    using SpriteRef = engine::AssetRef<engine::Sprite>;
    using Sprites = std::vector<SpriteRef>;

    std::string CaseName;  // for the scene's author only
    SpriteRef simpleCase;  // also the outline of the case's sprite mask
    SpriteRef waterCase;
    SpriteRef dustCase;
    SpriteRef glueCase;
    engine::Ref<engine::Transform> casePos;        // every coating layer goes under it
    engine::Ref<engine::Image> textuerCanvasCase;  // first child shows the chosen texture
    Sprites solidColorCase;
    Sprites glitterColorCase;
    Sprites mixColorCase;
    Sprites artCase;
    Sprites fullpatternTexture;  // as dropped onto the case
    Sprites patternTexture;      // after the laser burn
};

// The catalogue as a reflected list: "_caseSelection[0].casePos", ...
void ReflectCases(engine::FieldVisitor& v, const char* name, std::vector<CaseSelection>& cases);
