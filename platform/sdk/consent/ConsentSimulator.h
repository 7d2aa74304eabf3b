// The consent SDK in-process, behaving like the real service: the device's
// geography decides whether consent is required, answers arrive on a later
// frame, the form is a dialogue the player answers (consent, do not consent,
// or manage the choices one by one), and the answer is kept in a file of the
// data directory like the SDK's own store, so a returning player is not
// asked again. Settings choose the geography and force an error at one step.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/System.h"
#include "platform/sdk/consent/ConsentInformation.h"

namespace engine {

class SdkOverlay;

enum class ConsentFailure { None, Update, Load, Show };
const char* ToString(ConsentFailure f);
// "none", "update", "load" or "show"; nothing for any other text.
std::optional<ConsentFailure> ParseConsentFailure(const std::string& text);
// The device's place: "eea" or "other".
std::optional<DebugGeography> ParseConsentGeography(const std::string& text);

// Error codes the simulator reports, as the real SDK's families.
enum ConsentErrorCode { kConsentInternalError = 1, kConsentNetworkError = 2, kConsentInvalidOperation = 3 };

struct ConsentSimulatorSettings {
    DebugGeography geography = DebugGeography::EEA;  // where the device is; Disabled counts as EEA
    ConsentFailure failure = ConsentFailure::None;
    double latency = 0.25;  // real seconds before each answer
};

// What the player answered, as kept in the store.
struct ConsentChoices {
    bool answered = false;
    bool personalisedAds = false;
    bool measurement = false;
};

enum class ConsentPage { Hidden, Main, Manage };
enum class ConsentButton {
    Consent,
    DoNotConsent,
    ManageOptions,
    TogglePersonalisedAds,
    ToggleMeasurement,
    Confirm,
    Back
};
const char* ToString(ConsentButton b);

class ConsentSimulator : public System, public ConsentInformation {
public:
    explicit ConsentSimulator(World& world);
    ~ConsentSimulator() override;

    ConsentSimulatorSettings settings;
    // The answer's file; empty keeps it in memory only. Read at the first
    // update after it is set.
    void SetStorePath(std::filesystem::path file);

    // --- The SDK
    void Update(const ConsentRequestParameters& request, ConsentCallback onUpdated) override;
    bool IsConsentFormAvailable() const override { return formAvailable_; }
    ConsentStatus GetConsentStatus() const override { return status_; }
    void LoadConsentForm(LoadFormCallback onLoaded) override;
    void ShowPrivacyOptionsForm(ConsentCallback onDismissed) override;
    // Forgets the stored answer (the SDK's reset).
    void Reset();

    // --- The shown form, for the overlay that draws it and for tests
    ConsentPage page() const { return page_; }
    // The choices as the manage page shows them now.
    const ConsentChoices& draft() const { return draft_; }
    const ConsentChoices& stored() const { return stored_; }
    // A press on one of the form's buttons; ignored when that button is not
    // on the page shown.
    void Press(ConsentButton button);
    // The last request, as the game built it.
    const ConsentRequestParameters& lastRequest() const { return lastRequest_; }
    int updates() const { return updates_; }
    int formsShown() const { return formsShown_; }

private:
    class Form;
    void ShowForm(ConsentCallback onDismissed);
    void Answer(ConsentChoices choices);
    void LoadStore();
    void SaveStore();
    void Deliver(std::function<void()> fn);
    std::optional<FormError> Forced(ConsentFailure step, const char* what) const;

    World& world_;
    std::filesystem::path storePath_;
    bool storeLoaded_ = false;
    ConsentChoices stored_;
    ConsentChoices draft_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    bool updated_ = false;
    ConsentRequestParameters lastRequest_;
    ConsentPage page_ = ConsentPage::Hidden;
    ConsentCallback onDismissed_;
    std::shared_ptr<SdkOverlay> overlay_;
    int updates_ = 0;
    int formsShown_ = 0;
};

}  // namespace engine
