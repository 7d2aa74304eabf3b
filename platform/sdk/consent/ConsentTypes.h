// The consent-management SDK's vocabulary: the request the game builds, the
// status it reads back and the error its callbacks carry.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };

const char* ToString(ConsentStatus s);
const char* ToString(DebugGeography g);

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    std::optional<ConsentDebugSettings> debugSettings;
    std::optional<bool> tagForUnderAgeOfConsent;  // none: the SDK's own default
};

struct FormError {
    int errorCode = 0;
    std::string message;
};
std::string ToString(const FormError& e);

using ConsentCallback = std::function<void(std::optional<FormError>)>;

}  // namespace engine
