// Every sprite of the art by group and label, in a fixed order: what the
// contact sheets show and what checks walk to see that nothing is missing.
#pragma once
#include <string>
#include <vector>

#include "content/art/common/CommonArt.h"

namespace content {

struct NamedSprite {
    std::string group;  // "tools", "effects", "items", "stickers", "icons", "panels", "show", "backgrounds"
    std::string label;
    SpriteRef sprite;
};

std::vector<NamedSprite> CommonSprites(const CommonArt& art);
// A case's looks ("looks") and its layers (group named after the layer kind).
std::vector<NamedSprite> CaseSprites(const CaseArt& art);

}  // namespace content
