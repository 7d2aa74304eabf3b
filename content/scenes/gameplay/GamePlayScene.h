// "GamePlayScene": the decorating game. The player cleans a blank case
// (water spray, towel), sprays glue over it, dries it, decorates it freely
// (colours, glitter, mixes, art, laser patterns, textures), adds stickers and
// a charm, and shows it off for coins. The scene's driver is
// PhoneCaseManagerScript; this builder lays out every object it works with.
#pragma once

namespace engine {
class World;
}

namespace content {

void BuildGamePlayScene(engine::World& world);

// The case the scene dresses: the stored choice, or the first case when the
// stored value is not one of the catalogue's (the driver does the same).
int ChosenCase(engine::World& world);

}  // namespace content
