// The consent scene (build index 0): asks the consent SDK whether consent is
// needed, shows its form when it is, then opens the next scene of the build.
// A failed step, or a form whose status asks nothing of the player, goes on
// as if consent were not required: the player is never left on this scene.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/consent/ConsentInformation.h"

class GDPRScript : public engine::Component {
public:
    void Start() override;

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

    // The scene's values: debug mode, the geography it simulates and the
    // hashed identifier of the test device (32 upper-case hex digits).
    bool TestCheck = false;
    engine::DebugGeography _debugGeography = engine::DebugGeography::Disabled;
    std::string testDeviceHashedId;

    // The consent request as built from TestCheck and _debugGeography.
    engine::ConsentRequestParameters BuildRequest() const;

private:
    void OnConsentInfoUpdated(std::optional<engine::FormError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm, std::optional<engine::FormError> error);
    void OnShowForm(std::optional<engine::FormError> error);
    engine::Routine LoadScene();
    void Advance();
    // Every callback checks the component is still there: the SDK answers
    // on a later frame, maybe after the scene has gone.
    template <class F>
    auto Guarded(F f);

    std::shared_ptr<engine::ConsentForm> _consentForm;
};
