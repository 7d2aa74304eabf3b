#include "platform/sdk/review/ReviewSimulator.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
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
    for (ReviewFailure f :
         {ReviewFailure::None, ReviewFailure::Request, ReviewFailure::Launch, ReviewFailure::StoreNotFound})
        if (text == ToString(f)) return f;
    return std::nullopt;
}

std::string ToString(const ReviewInfo& info) { return "ReviewInfo(ticket " + std::to_string(info.id) + ")"; }

std::string ToString(const ReviewOperation& op) {
    return "ReviewOperation(" + op.kind + ", " + (op.isDone ? "done" : "pending") + ", " + ToString(op.error) + ")";
}

namespace {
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
    reviewed_.reset();
}

bool ReviewSimulator::reviewed() {
    if (!reviewed_) {
        // A store this short: anything far bigger is not one.
        constexpr size_t kMaxStoreBytes = 64;
        std::string contents;
        reviewed_ = !storePath_.empty() && ReadStoreFile("Review store", storePath_, kMaxStoreBytes, contents) &&
                    contents.rfind("reviewed=1", 0) == 0;
    }
    return *reviewed_;
}

void ReviewSimulator::Remember() {
    reviewed_ = true;
    std::string error;
    if (!storePath_.empty() && !AtomicFile::Write(storePath_, "reviewed=1\n", error, AtomicFile::kPrivate))
        Log::Warning("Review store: cannot write " + storePath_.string() + " (" + error + ")");
}

void ReviewSimulator::Finish(std::shared_ptr<ReviewOperation> op, ReviewErrorCode error) {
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
    if (settings.failure == ReviewFailure::StoreNotFound) error = ReviewErrorCode::StoreNotFound;
    else if (settings.failure == ReviewFailure::Request || !world_.Service<Application>().isOnline())
        error = ReviewErrorCode::ErrorRequestingFlow;
    if (error == ReviewErrorCode::NoError) op->result = std::make_shared<ReviewInfo>(ReviewInfo{nextTicket_++});
    Finish(op, error);
    return op;
}

std::shared_ptr<ReviewOperation> ReviewSimulator::Launch(std::shared_ptr<ReviewInfo> info) {
    ++launches_;
    auto op = std::make_shared<ReviewOperation>();
    op->kind = "launch";
    if (settings.failure == ReviewFailure::StoreNotFound) Finish(op, ReviewErrorCode::StoreNotFound);
    else if (settings.failure == ReviewFailure::Launch || !info || info->consumed || shownLaunch_)
        Finish(op, ReviewErrorCode::ErrorLaunchingFlow);
    else if (reviewed()) {
        // The store has this player's review: the flow ends without a card.
        info->consumed = true;
        Finish(op, ReviewErrorCode::NoError);
    } else {
        info->consumed = true;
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
        case ReviewButton::Star5: stars_ = static_cast<int>(button) - static_cast<int>(ReviewButton::Star1) + 1; return;
        case ReviewButton::Submit:
            if (stars_ == 0) return;
            ++submitted_;
            Remember();
            Log::Info("Review card submitted with " + std::to_string(stars_) + " stars");
            break;
        case ReviewButton::NotNow: Log::Info("Review card dismissed"); break;
    }
    if (card_) card_->Close();
    card_ = nullptr;
    Finish(std::move(shownLaunch_), ReviewErrorCode::NoError);
    shownLaunch_ = nullptr;
}

}  // namespace engine
