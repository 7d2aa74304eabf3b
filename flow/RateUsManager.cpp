/*
 * Runs the review prompt as one coroutine with two waits: the request yields a ticket, and the
 * launch uses it up. An error at either step ends the routine without a retry.
 */
#include "flow/RateUsManager.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

engine::Ref<RateUsManager> RateUsManager::instance;

void RateUsManager::Awake() {
    if (!engine::ClaimFirst(instance, *this)) return;
    gameObject().DontDestroyOnLoad();
}

void RateUsManager::Start() {
    // A copy that lost the claim in Awake must not start a second request.
    if (instance.get() != this) return;
    StartCoroutine(RequestReview());
}

engine::Routine RateUsManager::RequestReview() {
    _reviewManager = engine::ReviewManager::Create(world());
    auto request = _reviewManager->RequestReviewFlow();
    co_await engine::Await(request);
    if (request->error != engine::ReviewErrorCode::NoError) co_return;
    _playReviewInfo = request->GetResult();
    engine::Log::Info("Rate Us Request play : " + engine::ToString(*_playReviewInfo), this);
    engine::Log::Info("Rate Us Request : " + engine::ToString(*request), this);

    auto launch = _reviewManager->LaunchReviewFlow(_playReviewInfo);
    co_await engine::Await(launch);
    // Dropped before the error check, so the ticket is cleared whether the launch succeeded or
    // failed.
    _playReviewInfo = nullptr;
    if (launch->error != engine::ReviewErrorCode::NoError) co_return;
    engine::Log::Info("Rate Us Request : " + engine::ToString(*launch), this);
}
