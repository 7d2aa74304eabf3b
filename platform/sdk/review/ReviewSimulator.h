// The review SDK in-process: a request hands out a ticket (or fails), a launch
// shows the store's review card (stars, submit, not now) and ends when the
// player dismisses it. Like the real store, the game learns nothing of the
// answer: a dismissed card ends the launch without an error either way. As
// the store does, it rations the card: shown at most once in `quotaDays` of
// the device's clock, and never again to a player who has submitted a
// review; a launch the store declines ends at once, without a card and
// without an error. Both facts are kept in a file of the data directory. A
// setting forces each failure; without internet the request fails.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/System.h"
#include "platform/device/DateTime.h"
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
    int quotaDays = 30;     // at most one card in this many days
};

enum class ReviewButton { Star1, Star2, Star3, Star4, Star5, Submit, NotNow };

class ReviewSimulator : public System {
public:
    explicit ReviewSimulator(World& world) : world_(world) {}

    ReviewSimulatorSettings settings;
    // Where the store remembers a submitted review; empty keeps it in memory.
    void SetStorePath(std::filesystem::path file);
    bool reviewed();
    // When the card was last shown (UTC), if ever.
    std::optional<DateTime> lastShown();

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

    void LoadStore();
    void SaveStore();
    bool WithinQuota();

    World& world_;
    std::filesystem::path storePath_;
    bool storeLoaded_ = false;  // read from the file on first need
    bool reviewed_ = false;
    std::optional<DateTime> lastShown_;
    std::shared_ptr<ReviewOperation> shownLaunch_;
    std::shared_ptr<SdkOverlay> card_;
    int stars_ = 0;
    int nextTicket_ = 1;
    int requests_ = 0;
    int launches_ = 0;
    int submitted_ = 0;
};

}  // namespace engine
