// The pictures the gameplay scene lays out: the art every screen shares, and
// the chosen case's own set. A case's layer images are many and large, so
// only the chosen case is drawn; the scene never shows another one.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/art/Art.h"

namespace content::gameplay {

struct GamePlayPictures {
    const CommonArt& common;
    std::shared_ptr<const CaseArt> chosen;   // the case being decorated, every layer image
    std::vector<std::string> caseNames;      // the whole catalogue
    std::vector<engine::Color> solidColors;  // the spray's particle colour per solid item
};

GamePlayPictures LoadGamePlayPictures(int chosenCase);

}  // namespace content::gameplay
