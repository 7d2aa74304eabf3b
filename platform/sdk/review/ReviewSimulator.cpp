/*
 * Plays the store's side of a review flow: Request issues a ticket, and Launch spends it, either
 * ending quietly or opening the card. Operations are returned pending and completed later by
 * Finish. While a card is up, shownLaunch_ holds its operation; Press collects the stars and, on
 * Submit or Not now, closes the card and finishes that launch. Whether the player has reviewed and
 * when a card was last shown are kept in a file, read on first need, and decide whether another
 * card may appear.
 */
#include "platform/sdk/review/ReviewSimulator.h"

#include <sstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/device/Clock.h"
#include "platform/sdk/SdkCallbacks.h"
#include "platform/sdk/SdkStoreFile.h"
#include "platform/sdk/overlay/SdkOverlays.h"
#include "platform/sdk/review/ReviewCardOverlay.h"

namespace engine {

const char* ToString(ReviewErrorCode e) {
    switch (e) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
        case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
    }
    return "NoError";
}

const char* ToString(ReviewFailure f) {
    switch (f) {
        case ReviewFailure::None: return "none";
        case ReviewFailure::Request: return "request";
        case ReviewFailure::Launch: return "launch";
        case ReviewFailure::StoreNotFound: return "nostore";
    }
    return "none";
}

std::optional<ReviewFailure> ParseReviewFailure(const std::string& text) {
    // Accepts exactly the texts ToString gives; a new enumerator must join this list to be parsed.
    for (ReviewFailure f :
         {ReviewFailure::None, ReviewFailure::Request, ReviewFailure::Launch, ReviewFailure::StoreNotFound})
        if (text == ToString(f)) return f;
    return std::nullopt;
}

std::string ToString(const ReviewInfo& info) { return "ReviewInfo(ticket " + std::to_string(info.id) + ")"; }

std::string ToString(const ReviewOperation& op) {
    // A pending operation reads NoError whatever its outcome will be, since Finish fills in the
    // error only on delivery.
    return "ReviewOperation(" + op.kind + ", " + (op.isDone ? "done" : "pending") + ", " + ToString(op.error) + ")";
}

namespace {
// Holds no state of its own: managers made for one world share the simulator's tickets, counts and
// card. The reference must not outlive that simulator.
class SimulatedReviewManager : public ReviewManager {
public:
    explicit SimulatedReviewManager(ReviewSimulator& sim) : sim_(sim) {}
    std::shared_ptr<RequestReviewOperation> RequestReviewFlow() override { return sim_.Request(); }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) override {
        return sim_.Launch(std::move(info));
    }

private:
    ReviewSimulator& sim_;
};
}  // namespace

std::shared_ptr<ReviewManager> ReviewManager::Create(World& world) {
    return std::make_shared<SimulatedReviewManager>(world.Service<ReviewSimulator>());
}

void ReviewSimulator::SetStorePath(std::filesystem::path file) {
    storePath_ = std::move(file);
    // The reviewed mark and last moment are replaced at the next read through reviewed() or
    // lastShown().
    storeLoaded_ = false;
}

// The store's file: "reviewed=1" once a review was submitted (the first
// line, as earlier versions wrote it alone) and "shown=" the moment of the
// last card. An unreadable moment counts as never shown.
void ReviewSimulator::LoadStore() {
    if (storeLoaded_) return;
    // Set before reading, so an unreadable file is not tried again on each call.
    storeLoaded_ = true;
    reviewed_ = false;
    lastShown_.reset();
    // A store this short: anything far bigger is not one.
    constexpr size_t kMaxStoreBytes = 256;
    std::string contents;
    if (storePath_.empty() || !ReadStoreFile("Review store", storePath_, kMaxStoreBytes, contents)) return;
    std::istringstream lines(contents);
    for (std::string line; std::getline(lines, line);) {
        // The first mark must match the whole line. For the second, the prefix is six characters
        // long, so substr(6) is the moment alone; other lines are ignored.
        if (line == "reviewed=1") reviewed_ = true;
        else if (line.rfind("shown=", 0) == 0)
            lastShown_ = DateTime::Parse(line.substr(6));
    }
}

void ReviewSimulator::SaveStore() {
    // The whole file is rewritten from the two fields, so they must have been loaded first, as
    // Launch does through reviewed(); otherwise a kept line would be lost.
    std::string contents;
    if (reviewed_) contents += "reviewed=1\n";
    if (lastShown_) contents += "shown=" + lastShown_->RoundTrip() + "\n";
    std::string error;
    if (!storePath_.empty() && !AtomicFile::Write(storePath_, contents, error, AtomicFile::kPrivate))
        Log::Warning("Review store: cannot write " + storePath_.string() + " (" + error + ")");
}

bool ReviewSimulator::reviewed() {
    LoadStore();
    return reviewed_;
}

std::optional<DateTime> ReviewSimulator::lastShown() {
    LoadStore();
    return lastShown_;
}

bool ReviewSimulator::WithinQuota() {
    const std::optional<DateTime> last = lastShown();
    if (!last) return false;
    const TimeSpan since = world_.Service<Clock>().UtcNow() - *last;
    // A clock set back before the last card counts as within the quota too.
    return since < TimeSpan::FromDays(settings.quotaDays);
}

void ReviewSimulator::Finish(std::shared_ptr<ReviewOperation> op, ReviewErrorCode error) {
    // The lambda shares ownership, so the operation survives until delivery even if the caller
    // drops it. isDone is set last, after the error it announces.
    world_.Service<SdkCallbacks>().Post(
        [op, error] {
            op->error = error;
            op->progress = 1;
            op->isDone = true;
        },
        settings.latency);
}

std::shared_ptr<RequestReviewOperation> ReviewSimulator::Request() {
    ++requests_;
    auto op = std::make_shared<RequestReviewOperation>();
    op->kind = "request";
    ReviewErrorCode error = ReviewErrorCode::NoError;
    // A missing store outranks the other causes; being offline gives the same error as a forced
    // request failure.
    if (settings.failure == ReviewFailure::StoreNotFound) error = ReviewErrorCode::StoreNotFound;
    else if (settings.failure == ReviewFailure::Request || !world_.Service<Application>().isOnline())
        error = ReviewErrorCode::ErrorRequestingFlow;
    // The ticket is attached at once, though isDone comes later. On an error result stays null and
    // no number is used up; Launch answers a null ticket with ErrorLaunchingFlow.
    if (error == ReviewErrorCode::NoError) op->result = std::make_shared<ReviewInfo>(ReviewInfo{nextTicket_++});
    Finish(op, error);
    return op;
}

std::shared_ptr<ReviewOperation> ReviewSimulator::Launch(std::shared_ptr<ReviewInfo> info) {
    ++launches_;
    auto op = std::make_shared<ReviewOperation>();
    op->kind = "launch";
    // Each branch either finishes the operation or parks it in shownLaunch_. The refusals in these
    // first two leave the ticket unconsumed, so one refused because a card is already up can be
    // used again later.
    if (settings.failure == ReviewFailure::StoreNotFound) Finish(op, ReviewErrorCode::StoreNotFound);
    else if (settings.failure == ReviewFailure::Launch || !info || info->consumed || shownLaunch_)
        Finish(op, ReviewErrorCode::ErrorLaunchingFlow);
    else if (reviewed() || WithinQuota()) {
        // The store has this player's review, or has asked lately: the flow
        // ends without a card, and the game cannot tell.
        info->consumed = true;
        // reviewed_ can be read directly here because the condition above has already loaded the
        // store.
        Log::Info(reviewed_ ? "Review card not shown: this player has reviewed"
                            : "Review card not shown: asked lately");
        Finish(op, ReviewErrorCode::NoError);
    } else {
        info->consumed = true;
        // The moment is saved when the card opens, not when it is answered, so a card dismissed or
        // left unanswered counts towards the quota too.
        lastShown_ = world_.Service<Clock>().UtcNow();
        SaveStore();
        // From here until Press ends the card this operation stays pending, and being non-null it
        // makes a further Launch fail.
        shownLaunch_ = op;
        stars_ = 0;
        card_ = std::make_shared<ReviewCardOverlay>(world_, *this);
        world_.Service<SdkOverlays>().Open(card_);
        Log::Info("Review card shown");
    }
    return op;
}

void ReviewSimulator::Press(ReviewButton button) {
    if (!shownLaunch_) return;
    switch (button) {
        case ReviewButton::Star1:
        case ReviewButton::Star2:
        case ReviewButton::Star3:
        case ReviewButton::Star4:
        // Relies on the five star values being consecutive: Star4 lies 3 after Star1, and 3 + 1
        // gives 4. A later press replaces the rating.
        case ReviewButton::Star5: stars_ = static_cast<int>(button) - static_cast<int>(ReviewButton::Star1) + 1; return;
        case ReviewButton::Submit:
            // Submit without a rating leaves the card open and the launch pending.
            if (stars_ == 0) return;
            ++submitted_;
            reviewed_ = true;
            SaveStore();
            Log::Info("Review card submitted with " + std::to_string(stars_) + " stars");
            break;
        case ReviewButton::NotNow: Log::Info("Review card dismissed"); break;
    }
    if (card_) card_->Close();
    card_ = nullptr;
    // Submit and Not now both end with NoError, so the game cannot tell them apart. Clearing
    // shownLaunch_ makes further presses do nothing and allows the next launch.
    Finish(std::move(shownLaunch_), ReviewErrorCode::NoError);
    shownLaunch_ = nullptr;
}

}  // namespace engine
