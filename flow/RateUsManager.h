// The in-app review prompt: once per run, when its first scene starts, asks
// the review SDK for a review flow and launches it. It survives scene loads;
// a copy that comes with a reloaded scene gives way to the living one.
#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/sdk/review/ReviewManager.h"

class RateUsManager : public engine::Component {
public:
    static engine::Ref<RateUsManager> instance;

    void Awake() override;
    void Start() override;

    // The ticket between the two steps, for tests.
    bool holdsTicket() const { return _playReviewInfo != nullptr; }

private:
    engine::Routine RequestReview();

    std::shared_ptr<engine::ReviewManager> _reviewManager;
    std::shared_ptr<engine::ReviewInfo> _playReviewInfo;
};
