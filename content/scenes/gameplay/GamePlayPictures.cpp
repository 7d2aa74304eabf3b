#include "content/scenes/gameplay/GamePlayPictures.h"

namespace content::gameplay {

GamePlayPictures LoadGamePlayPictures(int chosenCase) {
    ArtLibrary& library = ArtLibrary::Shared();
    // The menus' backdrops, logo and the case previews are not shown here.
    library.ReleasePreviews();
    library.LetGoOfMenuPictures();
    GamePlayPictures pictures{library.Common(), library.Case(chosenCase), {}, {}};
    for (int i = 0; i < kCaseCount; ++i) pictures.caseNames.push_back(CaseName(i));
    for (int i = 0; i < kSolidColorCount; ++i) pictures.solidColors.push_back(SolidColor(i));
    return pictures;
}

}  // namespace content::gameplay
