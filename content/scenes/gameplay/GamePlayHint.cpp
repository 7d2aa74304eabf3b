/*
 * Picks the first rule that applies on each late update and puts its text, place and visibility on
 * the label and its box. Values are written only when they differ from what is there. With no
 * matching rule the text is empty and the box is hidden.
 */
#include "content/scenes/gameplay/GamePlayHint.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using engine::GameObject;

bool GamePlayHint::Applies(const Rule& rule) {
    for (const auto& object : rule.when)
        if (!object || !object->activeInHierarchy()) return false;
    // A rule with no objects would pass the loop above untested, so it is refused here.
    return !rule.when.empty() && !(rule.done && rule.done());
}

void GamePlayHint::LateUpdate() {
    engine::Text* words = label.get();
    if (!words) return;
    std::string text;
    bool raised = false;
    for (const Rule& rule : rules) {
        if (!Applies(rule)) continue;
        text = rule.text;
        raised = rule.raised;
        // Stops even when the rule's text is empty: such a rule hides the line instead of letting
        // a later one speak.
        break;
    }
    if (words->text != text) words->text = text;
    GameObject& box = shown ? *shown : words->gameObject();
    // Placed before it is shown, so the box appears already in its right place.
    Place(box, raised);
    const bool visible = !text.empty();
    if (box.activeSelf() != visible) box.SetActive(visible);
}

}  // namespace content

namespace content {

void GamePlayHint::Place(GameObject& box, bool raised) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&box.transform());
    if (!rect) return;
    engine::Text* words = label.get();
    // The words inside the box wrap to the box, less its padding.
    auto* wordsRect = words && &words->gameObject() != &box ? dynamic_cast<engine::RectTransform*>(&words->transform())
                                                            : nullptr;
    // Read once, before anything here moves the box; read later, the raised values could be taken
    // for the usual ones.
    if (!placed_) {
        usualAt_ = rect->anchoredPosition;
        usualSize_ = rect->sizeDelta;
        usualLabelSize_ = wordsRect ? wordsRect->sizeDelta : engine::Vector2{};
        usualFontSize_ = words ? words->fontSize : 0;
        placed_ = true;
    }
    const engine::Vector2 at = raised ? raisedAt : usualAt_, size = raised ? raisedSize : usualSize_;
    if (rect->anchoredPosition != at) rect->anchoredPosition = at;
    if (rect->sizeDelta != size) rect->sizeDelta = size;
    if (wordsRect) {
        // Raised, the words keep half the usual padding: a 600 wide box with a 560 wide label has
        // 40, so an 800 wide raised box gives the words 780.
        const engine::Vector2 padding = usualSize_ - usualLabelSize_;
        const engine::Vector2 inside = raised ? raisedSize - padding * 0.5f : usualLabelSize_;
        if (wordsRect->sizeDelta != inside) wordsRect->sizeDelta = inside;
    }
    const float fontSize = raised && raisedFontSize > 0 ? raisedFontSize : usualFontSize_;
    if (words && words->fontSize != fontSize) words->fontSize = fontSize;
}

}  // namespace content
