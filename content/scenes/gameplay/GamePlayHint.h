// A line at the top of the screen that tells the player what to do next. It
// reads the scene the way the player sees it: the first rule whose objects
// are all shown gives the text; a rule with no text hides the line.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Text;
}

namespace content {

class GamePlayHint : public engine::Component {
public:
    struct Rule {
        std::vector<engine::Ref<engine::GameObject>> when;  // all shown
        std::string text;                                   // empty: no hint
        bool raised = false;                                // shown in the raised place (the show keeps the usual one)
        std::function<bool()> done{};                       // its step is finished: the rule no longer applies
    };

    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> shown;  // what comes and goes with the words (the label by default)
    std::vector<Rule> rules;
    // The raised place of `shown`, a RectTransform: its anchored position and size.
    engine::Vector2 raisedAt{}, raisedSize{};
    float raisedFontSize = 0;  // 0: the label's own

    void LateUpdate() override;

private:
    static bool Applies(const Rule& rule);
    void Place(engine::GameObject& box, bool raised);

    bool placed_ = false;  // the usual place has been read
    engine::Vector2 usualAt_{}, usualSize_{}, usualLabelSize_{};
    float usualFontSize_ = 0;
};

}  // namespace content
