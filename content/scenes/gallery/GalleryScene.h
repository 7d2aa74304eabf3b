// "Gallery" ("My cases"): the kept pictures of finished cases.
#pragma once

namespace engine {
class World;
}

namespace content {

void BuildGalleryScene(engine::World& world);

}  // namespace content
