// The in-app review SDK as the game calls it: ask the store for a review
// flow (a ticket), then launch the flow with that ticket. Both are
// asynchronous operations a routine can await; they end on the main thread on
// a later frame. The in-process simulator (ReviewSimulator.h) stands behind it.
//
//   auto manager = engine::ReviewManager::Create(world());
//   auto request = manager->RequestReviewFlow();
//   co_await engine::Await(request);
#pragma once
#include <memory>
#include <string>

#include "platform/core/Routine.h"

namespace engine {

class World;

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };
const char* ToString(ReviewErrorCode e);

// The ticket of one review flow; a launch consumes it.
struct ReviewInfo {
    int id = 0;
    bool consumed = false;  // set by the launch that used it
};
std::string ToString(const ReviewInfo& info);

struct ReviewOperation : AsyncOperation {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::string kind;  // "request" or "launch"
};
struct RequestReviewOperation : ReviewOperation {
    std::shared_ptr<ReviewInfo> result;
    std::shared_ptr<ReviewInfo> GetResult() const { return result; }
};
std::string ToString(const ReviewOperation& op);

class ReviewManager {
public:
    virtual ~ReviewManager() = default;
    static std::shared_ptr<ReviewManager> Create(World& world);

    virtual std::shared_ptr<RequestReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) = 0;
};

}  // namespace engine
