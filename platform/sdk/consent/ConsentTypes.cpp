/*
 * Gives the consent types readable names; the enum texts are string literals nobody has to free,
 * while an error's text is built anew on each call.
 */
#include "platform/sdk/consent/ConsentTypes.h"

namespace engine {

const char* ToString(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    // Reached only by a value outside the enum, which then reads as Unknown.
    return "Unknown";
}

const char* ToString(DebugGeography g) {
    switch (g) {
        case DebugGeography::Disabled: return "Disabled";
        case DebugGeography::EEA: return "EEA";
        case DebugGeography::NotEEA: return "NotEEA";
    }
    return "Disabled";
}

std::string ToString(const FormError& e) { return "FormError " + std::to_string(e.errorCode) + ": " + e.message; }

}  // namespace engine
