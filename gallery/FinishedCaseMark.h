// The case selection's mark on a case model the player has finished before:
// a tick and how many times, from the count the gallery keeps per model.
#pragma once
#include <string>

#include "platform/core/Component.h"

namespace engine {
class Text;
}

class FinishedCaseMark : public engine::Component {
public:
    int caseIndex = 0;
    engine::Ref<engine::GameObject> tick;  // shown once the case was finished
    engine::Ref<engine::Text> times;       // "Decorated once", "Decorated 3 times"

    void Start() override;
    void Reflect(engine::FieldVisitor& v) override;

    static std::string TimesText(int finished);
};
