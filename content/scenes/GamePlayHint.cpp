/*
 * Picks the first matching rule's text in each late update, then writes the words and the box's
 * visibility only when they differ from what is already there.
 */
#include "content/scenes/GamePlayHint.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace content {

using engine::GameObject;

bool GamePlayHint::Applies(const Rule& rule) {
    for (const auto& object : rule.when)
        if (!object || !object->activeInHierarchy()) return false;
    // An empty list gives false, so a rule without objects never applies.
    return !rule.when.empty();
}

void GamePlayHint::LateUpdate() {
    engine::Text* words = label.get();
    if (!words) return;
    std::string text;
    for (const Rule& rule : rules) {
        if (!Applies(rule)) continue;
        text = rule.text;
        break;
    }
    if (words->text != text) words->text = text;
    GameObject& box = shown ? *shown : words->gameObject();
    const bool visible = !text.empty();
    if (box.activeSelf() != visible) box.SetActive(visible);
}

}  // namespace content
