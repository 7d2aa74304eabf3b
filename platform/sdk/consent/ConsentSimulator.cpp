/*
 * Holds one player's consent state and answers each SDK call through a posted callback. Update
 * reads the stored answer and, when its callback arrives, sets the status and whether a form is
 * available; LoadConsentForm relies on that and hands out a Form. Form::Show and the privacy
 * options meet in ShowForm, which opens the overlay and parks the caller's callback. Press then
 * moves between the pages or ends in Answer, which saves the choices and releases the parked
 * callback. stored_ is the kept answer, draft_ the copy edited on the manage page.
 */
#include "platform/sdk/consent/ConsentSimulator.h"

#include <sstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/sdk/SdkCallbacks.h"
#include "platform/sdk/SdkStoreFile.h"
#include "platform/sdk/consent/ConsentFormOverlay.h"
#include "platform/sdk/overlay/SdkOverlays.h"

namespace engine {

const char* ToString(ConsentFailure f) {
    switch (f) {
        case ConsentFailure::None: return "none";
        case ConsentFailure::Update: return "update";
        case ConsentFailure::Load: return "load";
        case ConsentFailure::Show: return "show";
    }
    return "none";
}

std::optional<ConsentFailure> ParseConsentFailure(const std::string& text) {
    // Compares with the names ToString gives, so the two cannot drift apart; a new enumerator has
    // to be added to this list as well.
    for (ConsentFailure f : {ConsentFailure::None, ConsentFailure::Update, ConsentFailure::Load, ConsentFailure::Show})
        if (text == ToString(f)) return f;
    return std::nullopt;
}

// The match is exact: "EEA" in capitals gives nothing, and no text yields Disabled.
std::optional<DebugGeography> ParseConsentGeography(const std::string& text) {
    if (text == "eea") return DebugGeography::EEA;
    if (text == "other") return DebugGeography::NotEEA;
    return std::nullopt;
}

const char* ToString(ConsentButton b) {
    switch (b) {
        case ConsentButton::Consent: return "Consent";
        case ConsentButton::DoNotConsent: return "Do not consent";
        case ConsentButton::ManageOptions: return "Manage options";
        case ConsentButton::TogglePersonalisedAds: return "Personalised ads";
        case ConsentButton::ToggleMeasurement: return "Measurement";
        case ConsentButton::Confirm: return "Confirm choices";
        case ConsentButton::Back: return "Back";
    }
    return "";
}

namespace {
// A consent store is three short lines; anything far bigger is not one.
constexpr size_t kMaxStoreBytes = 4096;
}  // namespace

ConsentInformation& ConsentFor(World& world) { return world.Service<ConsentSimulator>(); }

// A loaded form: one show per load, like the real SDK's.
class ConsentSimulator::Form : public ConsentForm {
public:
    explicit Form(ConsentSimulator& sdk) : sdk_(&sdk) {}
    void Show(ConsentCallback onDismissed) override {
        if (used_) {
            sdk_->Deliver([cb = std::move(onDismissed)] {
                cb(FormError{kConsentInvalidOperation, "This form was already shown; load a new one."});
            });
            return;
        }
        // Set before the attempt, so a show that ends in an error uses the form up too.
        used_ = true;
        sdk_->ShowForm(std::move(onDismissed));
    }

private:
    // Not owned: a form the game keeps must not be shown once the simulator is gone.
    ConsentSimulator* sdk_;
    bool used_ = false;
};

ConsentSimulator::ConsentSimulator(World& world) : world_(world) {}
ConsentSimulator::~ConsentSimulator() = default;

void ConsentSimulator::SetStorePath(std::filesystem::path file) {
    // Only drops the loaded mark; stored_ keeps its former values until the next Update or
    // ShowPrivacyOptionsForm reads the new file.
    storePath_ = std::move(file);
    storeLoaded_ = false;
}

void ConsentSimulator::Deliver(std::function<void()> fn) {
    // The latency is read at posting time, so a changed setting affects later answers only.
    world_.Service<SdkCallbacks>().Post(std::move(fn), settings.latency);
}

std::optional<FormError> ConsentSimulator::Forced(ConsentFailure step, const char* what) const {
    // With failure set to Load, only LoadConsentForm gets an error here: "Simulated failure to
    // load the consent form."
    if (settings.failure != step) return std::nullopt;
    return FormError{kConsentInternalError, std::string("Simulated failure to ") + what + "."};
}

void ConsentSimulator::Update(const ConsentRequestParameters& request, ConsentCallback onUpdated) {
    LoadStore();
    // Counted and recorded before any check, so failed updates show in updates() and lastRequest()
    // too.
    ++updates_;
    lastRequest_ = request;
    std::optional<FormError> error = Forced(ConsentFailure::Update, "update the consent information");
    if (!error && !world_.Service<Application>().isOnline())
        error = FormError{kConsentNetworkError, "Error making request: the network is not reachable."};
    if (error) {
        // A failed update leaves what was known before.
        Deliver([cb = std::move(onUpdated), e = *error] { cb(e); });
        return;
    }
    // A geography in the request's debug settings overrides the simulator's own, unless it is
    // Disabled. With EEA in the settings and NotEEA in the request, consent is not required and no
    // form becomes available.
    DebugGeography where = settings.geography;
    if (request.debugSettings && request.debugSettings->debugGeography != DebugGeography::Disabled)
        where = request.debugSettings->debugGeography;
    const bool required = where != DebugGeography::NotEEA;
    // The answer takes effect when the callback arrives, as the real one's does.
    Deliver([this, required, cb = std::move(onUpdated)] {
        // All three fields are set before the callback runs, so it can read the status or load a
        // form straight away. The geography was fixed at the call, but stored_ is read now, so an
        // answer given in between counts.
        updated_ = true;
        formAvailable_ = required;
        // A kept answer turns Required into Obtained, yet formAvailable_ stays true, so the form
        // can still be loaded.
        status_ = !required ? ConsentStatus::NotRequired
                            : (stored_.answered ? ConsentStatus::Obtained : ConsentStatus::Required);
        cb(std::nullopt);
    });
}

void ConsentSimulator::LoadConsentForm(LoadFormCallback onLoaded) {
    std::optional<FormError> error = Forced(ConsentFailure::Load, "load the consent form");
    // The first error found wins. Before an update formAvailable_ is false too, so this test must
    // come first to report the real cause.
    if (!error && !updated_)
        error = FormError{kConsentInvalidOperation, "Consent information has not been updated yet."};
    if (!error && !formAvailable_) error = FormError{kConsentInvalidOperation, "No consent form is available."};
    if (error) {
        Deliver([cb = std::move(onLoaded), e = *error] { cb(nullptr, e); });
        return;
    }
    Deliver([this, cb = std::move(onLoaded)] { cb(std::make_shared<Form>(*this), std::nullopt); });
}

void ConsentSimulator::ShowPrivacyOptionsForm(ConsentCallback onDismissed) {
    // The kept answer is what the form starts from, whatever this run has asked.
    LoadStore();
    // Neither updated_ nor formAvailable_ is consulted, so this works before any Update and where
    // consent is not required.
    ShowForm(std::move(onDismissed));
}

void ConsentSimulator::ShowForm(ConsentCallback onDismissed) {
    if (auto error = Forced(ConsentFailure::Show, "show the consent form")) {
        Deliver([cb = std::move(onDismissed), e = *error] { cb(e); });
        return;
    }
    // There is one onDismissed_ and one draft_; a second form would overwrite the first caller's
    // callback, which would then never run.
    if (page_ != ConsentPage::Hidden) {
        Deliver([cb = std::move(onDismissed)] {
            cb(FormError{kConsentInvalidOperation, "A consent form is already shown."});
        });
        return;
    }
    ++formsShown_;
    onDismissed_ = std::move(onDismissed);
    draft_ = stored_;
    // Without an earlier answer both switches start on, so Manage options followed directly by
    // Confirm stores yes to both.
    if (!draft_.answered) draft_ = {.answered = false, .personalisedAds = true, .measurement = true};
    page_ = ConsentPage::Main;
    overlay_ = std::make_shared<ConsentFormOverlay>(world_, *this);
    world_.Service<SdkOverlays>().Open(overlay_);
    Log::Info("Consent form shown");
}

void ConsentSimulator::Press(ConsentButton button) {
    // A Hidden page matches neither branch, so a press after the answer cannot answer twice.
    if (page_ == ConsentPage::Main) {
        switch (button) {
            // The values are answered, personalisedAds and measurement, in that order; the draft
            // plays no part in either button here.
            case ConsentButton::Consent: return Answer({true, true, true});
            case ConsentButton::DoNotConsent: return Answer({true, false, false});
            case ConsentButton::ManageOptions: page_ = ConsentPage::Manage; return;
            default: return;
        }
    }
    if (page_ == ConsentPage::Manage) {
        switch (button) {
            case ConsentButton::TogglePersonalisedAds: draft_.personalisedAds = !draft_.personalisedAds; return;
            case ConsentButton::ToggleMeasurement: draft_.measurement = !draft_.measurement; return;
            case ConsentButton::Confirm: return Answer({true, draft_.personalisedAds, draft_.measurement});
            // The draft is left as it is, so switches already flipped are still flipped when the
            // manage page opens again.
            case ConsentButton::Back: page_ = ConsentPage::Main; return;
            default: return;
        }
    }
}

void ConsentSimulator::Answer(ConsentChoices choices) {
    page_ = ConsentPage::Hidden;
    // Close only asks: SdkOverlays holds its own reference until the next frame, so the overlay
    // survives the click that led here.
    if (overlay_) overlay_->Close();
    overlay_ = nullptr;
    stored_ = choices;
    stored_.answered = true;
    // Takes effect at once, so GetConsentStatus says Obtained before the dismissal callback
    // arrives.
    status_ = ConsentStatus::Obtained;
    SaveStore();
    Log::Info(std::string("Consent form answered: personalised ads ") + (choices.personalisedAds ? "yes" : "no") +
              ", measurement " + (choices.measurement ? "yes" : "no"));
    // An empty callback is not posted. A moved-from std::function has no specified content, hence
    // the explicit clearing below.
    if (auto cb = std::move(onDismissed_)) Deliver([cb = std::move(cb)] { cb(std::nullopt); });
    onDismissed_ = nullptr;
}

// Returns to the state before the first Update, which the game must call again before it can load
// a form. The file is not deleted but rewritten with answered=0, which LoadStore accepts as a
// valid unanswered store.
void ConsentSimulator::Reset() {
    stored_ = {};
    status_ = ConsentStatus::Unknown;
    formAvailable_ = false;
    updated_ = false;
    SaveStore();
}

void ConsentSimulator::LoadStore() {
    if (storeLoaded_) return;
    // Marked before reading, so a missing or bad file is tried once per path and not at every
    // update.
    storeLoaded_ = true;
    stored_ = {};
    if (storePath_.empty()) return;
    std::string contents;
    if (!ReadStoreFile("Consent store", storePath_, kMaxStoreBytes, contents)) return;
    std::istringstream in(contents);
    std::string line;
    ConsentChoices read;
    bool sawAnswer = false;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        // Only a bare 0 or 1 is taken: "measurement=1" sets the choice, while a value with a
        // trailing space or carriage return is skipped and leaves the default, false.
        if (value != "0" && value != "1") continue;
        if (key == "answered") {
            read.answered = value == "1";
            sawAnswer = true;
        } else if (key == "personalisedAds")
            read.personalisedAds = value == "1";
        else if (key == "measurement")
            read.measurement = value == "1";
    }
    // Without a valid answered line the other values are dropped as well, and stored_ keeps its
    // unanswered default.
    if (!sawAnswer) {
        Log::Warning("Consent store: " + storePath_.string() + " is not a consent store; asking again");
        return;
    }
    stored_ = read;
}

void ConsentSimulator::SaveStore() {
    if (storePath_.empty()) return;
    std::ostringstream out;
    out << "answered=" << int(stored_.answered) << "\npersonalisedAds=" << int(stored_.personalisedAds)
        << "\nmeasurement=" << int(stored_.measurement) << "\n";
    std::string error;
    // A failed write is only logged; the answer still holds in memory for this run.
    if (!AtomicFile::Write(storePath_, out.str(), error, AtomicFile::kPrivate))
        Log::Warning("Consent store: cannot write " + storePath_.string() + " (" + error + ")");
}

}  // namespace engine
