// How far the player is: a row of step marks for the preparation (wash,
// wipe, glue, dry) and one meter for the stage at hand (those four and the
// laser's burn). Each step reads its share from the scene the way the player
// sees it; the first step with a share is the one at hand. When a step's
// share reaches the end its mark turns into a tick with a pop, a chime and a
// sparkle burst over the case.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace content {

class GamePlayProgress : public engine::Component {
public:
    struct Step {
        std::string name;
        // The share done (0..1) while this step is at hand, nothing otherwise.
        std::function<std::optional<float>()> share;
        engine::Ref<engine::GameObject> mark{};  // in the row; none for a step without one
        engine::Ref<engine::GameObject> tick{};  // the mark's tick, shown once done
        bool done = false;
    };

    engine::Ref<engine::GameObject> meter;      // shown while a step is at hand
    engine::Ref<engine::Image> fill;            // filled to the share
    engine::Ref<engine::Text> label;            // the step's name
    engine::Ref<engine::GameObject> row;        // the marks, shown while a marked step is at hand
    engine::Ref<engine::ParticleSystem> burst;  // over the case when a step is done
    std::vector<Step> steps;

    void LateUpdate() override;

private:
    void Finish(Step& step);
    void ShowMarks(const Step* current);

    int last_ = -1;  // the step at hand in the last frame
};

}  // namespace content
