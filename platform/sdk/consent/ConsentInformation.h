// The consent-management SDK as the game calls it: update the consent
// information, ask whether a form is available and what the status is, load
// the form and show it. Every answer arrives through a callback on the main
// thread on a later frame (SdkCallbacks). The in-process simulator
// (ConsentSimulator.h) stands behind it.
#pragma once
#include <memory>

#include "platform/sdk/consent/ConsentTypes.h"

namespace engine {

class World;

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    // Shows the form; the callback runs when the player has dismissed it, or
    // with an error when it cannot be shown.
    virtual void Show(ConsentCallback onDismissed) = 0;
};

using LoadFormCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

class ConsentInformation {
public:
    virtual ~ConsentInformation() = default;
    virtual void Update(const ConsentRequestParameters& request, ConsentCallback onUpdated) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual void LoadConsentForm(LoadFormCallback onLoaded) = 0;
    // The privacy options: the consent form again, showing the answer kept,
    // so that the player can change it at any time. The callback runs when
    // the form is dismissed (the new answer stored), or with an error when
    // it cannot be shown.
    virtual void ShowPrivacyOptionsForm(ConsentCallback onDismissed) = 0;
};

// The world's consent SDK.
ConsentInformation& ConsentFor(World& world);

}  // namespace engine
