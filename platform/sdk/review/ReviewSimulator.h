// The review SDK in-process: a request hands out a ticket (or fails), a launch
// shows the store's review card (stars, submit, not now) and ends when the
// player dismisses it. Like the real store, the game learns nothing of the
// answer: a dismissed card ends the launch without an error either way. As
// the store does, a player who has submitted a review is not asked again:
// later launches end at once without a card (kept in a file of the data
// directory). A setting forces each failure; without internet the request
// fails.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/System.h"
#include "platform/sdk/review/ReviewManager.h"

namespace engine {

class SdkOverlay;

enum class ReviewFailure { None, Request, Launch, StoreNotFound };
const char* ToString(ReviewFailure f);
// "none", "request", "launch" or "nostore"; nothing for any other text.
std::optional<ReviewFailure> ParseReviewFailure(const std::string& text);

struct ReviewSimulatorSettings {
    ReviewFailure failure = ReviewFailure::None;
    double latency = 0.25;  // real seconds before each operation ends
};

enum class ReviewButton { Star1, Star2, Star3, Star4, Star5, Submit, NotNow };

class ReviewSimulator : public System {
public:
    explicit ReviewSimulator(World& world) : world_(world) {}

    ReviewSimulatorSettings settings;
    // Where the store remembers a submitted review; empty keeps it in memory.
    void SetStorePath(std::filesystem::path file);
    bool reviewed();

    std::shared_ptr<RequestReviewOperation> Request();
    std::shared_ptr<ReviewOperation> Launch(std::shared_ptr<ReviewInfo> info);

    // --- The shown card, for the overlay that draws it and for tests
    bool cardShown() const { return shownLaunch_ != nullptr; }
    int stars() const { return stars_; }  // 0: none picked yet
    // Submit needs a star picked first; a press with no card shown is ignored.
    void Press(ReviewButton button);
    int requests() const { return requests_; }
    int launches() const { return launches_; }
    int submitted() const { return submitted_; }

private:
    void Finish(std::shared_ptr<ReviewOperation> op, ReviewErrorCode error);

    void Remember();

    World& world_;
    std::filesystem::path storePath_;
    std::optional<bool> reviewed_;  // read from the store on first need
    std::shared_ptr<ReviewOperation> shownLaunch_;
    std::shared_ptr<SdkOverlay> card_;
    int stars_ = 0;
    int nextTicket_ = 1;
    int requests_ = 0;
    int launches_ = 0;
    int submitted_ = 0;
};

}  // namespace engine
