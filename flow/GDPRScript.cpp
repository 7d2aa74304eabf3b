/*
 * Walks the consent steps as a chain of SDK callbacks: update the consent information, load a form
 * if one is available, show it if consent is required. A step that fails or needs no answer ends
 * in LoadScene, directly or through Advance, which is the one way out to the next scene.
 */
#include "flow/GDPRScript.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

template <class F>
auto GDPRScript::Guarded(F f) {
    // The callback holds a Ref and calls the member only while the component lives. The return
    // type is deduced, so this definition has to stand above its first use.
    return [self = engine::Ref<GDPRScript>(*this), f](auto&&... args) {
        if (auto* s = self.get()) (s->*f)(std::forward<decltype(args)>(args)...);
    };
}

engine::ConsentRequestParameters GDPRScript::BuildRequest() const {
    engine::ConsentRequestParameters request;
    // With TestCheck off the request keeps its default values, and the geography and device
    // identifier are not used.
    if (TestCheck) {
        request.debugSettings = engine::ConsentDebugSettings{.debugGeography = _debugGeography,
                                                             .testDeviceHashedIds = {testDeviceHashedId}};
        request.tagForUnderAgeOfConsent = false;
    }
    return request;
}

void GDPRScript::Start() {
    engine::ConsentFor(world()).Update(BuildRequest(), Guarded(&GDPRScript::OnConsentInfoUpdated));
}

void GDPRScript::OnConsentInfoUpdated(std::optional<engine::FormError> error) {
    if (error) {
        engine::Log::Error(engine::ToString(*error), this);
        return Advance();
    }
    if (engine::ConsentFor(world()).IsConsentFormAvailable()) LoadConsentForm();
    else
        StartCoroutine(LoadScene());
}

void GDPRScript::LoadConsentForm() {
    engine::ConsentFor(world()).LoadConsentForm(Guarded(&GDPRScript::OnLoadConsentForm));
}

void GDPRScript::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm,
                                   std::optional<engine::FormError> error) {
    if (error) {
        engine::Log::Error(engine::ToString(*error), this);
        return Advance();
    }
    // Kept in the member so that the form outlives this callback while it is on screen.
    _consentForm = std::move(consentForm);
    switch (engine::ConsentFor(world()).GetConsentStatus()) {
        case engine::ConsentStatus::Required: _consentForm->Show(Guarded(&GDPRScript::OnShowForm)); return;
        case engine::ConsentStatus::Obtained: StartCoroutine(LoadScene()); return;
        // Nothing for the player to answer: go on as if none were needed.
        case engine::ConsentStatus::Unknown:
        case engine::ConsentStatus::NotRequired: Advance(); return;
    }
}

void GDPRScript::OnShowForm(std::optional<engine::FormError> error) {
    if (error) {
        engine::Log::Error(engine::ToString(*error), this);
        return Advance();
    }
    LoadConsentForm();
    StartCoroutine(LoadScene());
}

void GDPRScript::Advance() {
    engine::Log::Info("GDPRScript: going on without the consent form", this);
    StartCoroutine(LoadScene());
}

engine::Routine GDPRScript::LoadScene() {
    co_await engine::Seconds(1);
    // The index is read after the one-second wait. From build index 0 this opens scene 1, so the
    // build needs a scene after this one.
    world().LoadScene(world().activeScene().buildIndex + 1);
}

void GDPRScript::Reflect(engine::FieldVisitor& v) {
    v.Field("TestCheck", TestCheck);
    v.Field("_debugGeography", _debugGeography);
    v.Field("testDeviceHashedId", testDeviceHashedId);
}

void GDPRScript::RegisterMessages(engine::MessageTable& t) {
    t.On("LoadConsentForm", [this] { LoadConsentForm(); });
}
