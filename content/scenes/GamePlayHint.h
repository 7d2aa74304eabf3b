// A line at the top of the screen that tells the player what to do next. It
// reads the scene the way the player sees it: the first rule whose objects
// are all shown gives the text; a rule with no text hides the line.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Text;
}

namespace content {

class GamePlayHint : public engine::Component {
public:
    struct Rule {
        std::vector<engine::Ref<engine::GameObject>> when;  // all shown
        std::string text;                                   // empty: no hint
    };

    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> shown;  // what comes and goes with the words (the label by default)
    std::vector<Rule> rules;

    void LateUpdate() override;

private:
    static bool Applies(const Rule& rule);
};

}  // namespace content
