/*
 * Asks the world's consent service to show its privacy options form; an error handed to the
 * callback is logged and goes no further.
 */
#include "flow/PrivacyOptions.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/consent/ConsentInformation.h"

namespace privacy {

void ShowOptions(engine::World& world) {
    engine::Log::Info("Privacy options");
    engine::ConsentFor(world).ShowPrivacyOptionsForm([](std::optional<engine::FormError> error) {
        if (error) engine::Log::Error("Privacy options: " + engine::ToString(*error));
    });
}

}  // namespace privacy
