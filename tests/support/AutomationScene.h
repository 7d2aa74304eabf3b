// The small scene the automation interface is tried on (its tests and its
// fuzz harness): Canvas/Panel/YesBtn, a button below the centre that logs
// "Yes pressed" and calls onYes. Leaves the World stepped once.
#pragma once
#include <functional>

#include "platform/core/World.h"

namespace testing_support {

void BuildAutomationScene(engine::World& world, std::function<void()> onYes = {});

}  // namespace testing_support
