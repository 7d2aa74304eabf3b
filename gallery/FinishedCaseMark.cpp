/*
 * Shows how often one case model was finished, from the per-model count that CaseCapture raises;
 * the count is read once, in Start, so a later change does not reach a mark already started.
 */
#include "gallery/FinishedCaseMark.h"

#include "flow/keys/PrefKeys.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

// A count of 3 gives "Decorated 3 times"; zero or less gives empty text, and Start hides the label
// then.
std::string FinishedCaseMark::TimesText(int finished) {
    if (finished <= 0) return {};
    if (finished == 1) return "Decorated once";
    return "Decorated " + std::to_string(finished) + " times";
}

void FinishedCaseMark::Start() {
    const int finished = world().Service<engine::Prefs>().GetInt(keys::CaseFinishedKey(caseIndex));
    if (engine::GameObject* mark = tick.get()) mark->SetActive(finished > 0);
    if (engine::Text* label = times.get()) {
        label->text = TimesText(finished);
        label->gameObject().SetActive(finished > 0);
    }
}

void FinishedCaseMark::Reflect(engine::FieldVisitor& v) {
    v.Field("caseIndex", caseIndex);
    v.Field("tick", tick);
    v.Field("times", times);
}
