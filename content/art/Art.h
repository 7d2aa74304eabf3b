// Everything the game's art offers, in one include: the counts and sizes, a
// case's pictures, the common art and the library that draws and keeps them.
#pragma once
#include "content/art/ArtCounts.h"
#include "content/art/ArtLibrary.h"
#include "content/art/cases/CaseArt.h"
#include "content/art/common/CommonArt.h"

namespace content {

// The particle colour of each solid colour item (PhoneCaseManagerScript's
// solidColor; entry 0 also colours mixed-colour particles).
engine::Color SolidColor(int index);
// The name of an item, for the scene author and debug views.
std::string ItemName(LayerKind kind, int index);
// The case catalogue's names ("Classic", "Pill", ...).
std::string CaseName(int caseIndex);

}  // namespace content
