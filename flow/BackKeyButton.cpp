#include "flow/BackKeyButton.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/sdk/overlay/SdkOverlays.h"
#include "platform/ui/Button.h"

void BackKeyButton::Update() {
    // Only the press itself: a key held on from an earlier screen must not
    // press again on this one.
    if (!world().Service<engine::Input>().GetKeyDown(engine::KeyCode::Escape)) return;
    if (world().Service<engine::SdkOverlays>().anyOpen()) return;  // the key is the shown advert's or form's
    if (auto* button = GetComponent<engine::Button>()) button->Press();
}
