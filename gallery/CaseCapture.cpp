/*
 * Watches the completion panel frame by frame and turns its opening and closing into a gallery
 * entry. Update compares the panel's state with wasOpen_: an opening counts the case and draws it
 * into picture_, Keep encodes and stores that picture, and the closing corrects the coins in the
 * stored record. keptId_ links these steps; while it is 0 nothing has been stored, so the closing
 * has nothing to correct.
 */
#include "gallery/CaseCapture.h"

#include <cstdio>

#include "decorate/PhoneCaseManagerScript.h"
#include "flow/keys/PrefKeys.h"
#include "gallery/GalleryStore.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Clock.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/TreeSnapshot.h"
#include "platform/ui/Text.h"

namespace {

std::string LocalDate(const engine::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}

GalleryStore StoreOf(engine::World& world) {
    return GalleryStore(GalleryStore::FolderIn(world.Service<engine::Prefs>().store().directory()));
}

}  // namespace

// Defined here, where Framebuffer is a complete type: the header only forward-declares it, and the
// unique_ptr member cannot destroy an incomplete type.
CaseCapture::CaseCapture() = default;
CaseCapture::~CaseCapture() = default;

void CaseCapture::Update() {
    // Testing noticeLeft_ above zero before subtracting makes the hide run once, in the frame the
    // countdown runs out.
    if (noticeLeft_ > 0 && (noticeLeft_ -= world().time().unscaledDeltaTime) <= 0)
        if (engine::GameObject* shown = notice.get()) shown->SetActive(false);
    PhoneCaseManagerScript* driver = PhoneCaseManagerScript::instance.get();
    const bool open = driver && driver->CompletionPanelOpen();
    if (open && !wasOpen_) PanelOpened(*driver);
    // Encoding the picture takes a few frames' time: it waits until the
    // panel has popped in and paused the game, or has gone again.
    if (picture_ && (!open || world().time().timeScale == 0)) Keep();
    // Must follow Keep: when the panel closes before the game pauses, the picture is stored in
    // this same frame, and only then is there a keptId_ whose record can take the coins.
    if (!open && wasOpen_) PanelClosed();
    wasOpen_ = open;
}

void CaseCapture::OnDestroy() {
    if (picture_) Keep();  // the scene ends before the panel settled: still kept
}

void CaseCapture::CountFinished(int caseIndex) {
    // Once per decoration, however often its panel opens.
    if (counted_) return;
    counted_ = true;
    auto& prefs = world().Service<engine::Prefs>();
    prefs.SetInt(keys::kCasesFinished, prefs.GetInt(keys::kCasesFinished) + 1);
    const std::string key = keys::CaseFinishedKey(caseIndex);
    prefs.SetInt(key, prefs.GetInt(key) + 1);
}

void CaseCapture::PanelOpened(PhoneCaseManagerScript& driver) {
    CountFinished(driver.select);
    // The starting balance for PanelClosed, which takes the difference as the payment, so the
    // coins must not be credited before this line runs.
    balanceAtOpen_ = world().Service<engine::Prefs>().GetInt(keys::CoinsEarned);
    record_ = {
        .caseIndex = driver.select, .date = LocalDate(world().Service<engine::Clock>().Now()), .coins = driver._coins};
    // Drawn now, as the case is shown at this moment.
    engine::GameObject* shown = driver.caseParent.get();
    auto picture = std::make_unique<engine::Framebuffer>(1, 1);
    if (!shown || !engine::SnapshotTree(world(), *shown, *picture, {.maxWidth = maxWidth, .maxHeight = maxHeight})) {
        engine::Log::Error("Gallery: the finished case shows nothing to keep", this);
        return;
    }
    picture_ = std::move(picture);
}

void CaseCapture::Keep() {
    // Moving picture_ out leaves it null, so a failed encoding or write is not retried on every
    // frame.
    const std::unique_ptr<engine::Framebuffer> picture = std::move(picture_);
    std::string png, error;
    if (!picture->EncodePng(png, error)) {
        engine::Log::Error("Gallery: could not make the case's picture: " + error, this);
        return Tell("This case could not be kept in My cases");
    }
    GalleryStore store = StoreOf(world());
    if (keptId_) {
        if (!store.Replace(keptId_, png, record_, error)) {
            engine::Log::Error("Gallery: could not keep the case again: " + error, this);
            Tell("This case could not be kept in My cases: " + error);
        }
        return;
    }
    const GalleryStore::Kept kept = store.Add(png, record_);
    if (!kept.id) {
        engine::Log::Error("Gallery: could not keep the finished case: " + kept.error, this);
        return Tell("This case could not be kept in My cases: " + kept.error);
    }
    // Set only after a successful Add; after a failure it stays 0, and the next opening adds an
    // entry instead of replacing one.
    keptId_ = kept.id;
    engine::Log::Info("Gallery: kept case " + std::to_string(record_.caseIndex) + " as " +
                          store.PicturePath(kept.id).filename().string(),
                      this);
    if (kept.removed > 0) {
        engine::Log::Info("Gallery: the oldest case made room (" + std::to_string(store.limit()) + " are kept)", this);
        Tell("Kept in My cases. Only the newest " + std::to_string(store.limit()) + " are kept: the oldest made room");
    }
}

void CaseCapture::PanelClosed() {
    if (!keptId_) return;
    // With 500 coins at the opening and 700 now, paid is 200, and a record that said 100 is
    // rewritten with 200. No gain, or a gain equal to the recorded coins, leaves the record alone.
    const int paid = world().Service<engine::Prefs>().GetInt(keys::CoinsEarned) - balanceAtOpen_;
    if (paid <= 0 || paid == record_.coins) return;
    record_.coins = paid;
    std::string error;
    if (!StoreOf(world()).ReplaceRecord(keptId_, record_, error))
        engine::Log::Warning("Gallery: could not note the coins the case paid: " + error, this);
}

// A new line restarts the full countdown; without a notice object only the text is set.
void CaseCapture::Tell(const std::string& line) {
    if (engine::Text* text = noticeText.get()) text->text = line;
    engine::GameObject* shown = notice.get();
    if (!shown) return;
    shown->SetActive(true);
    noticeLeft_ = noticeSeconds;
}

void CaseCapture::Reflect(engine::FieldVisitor& v) {
    v.Field("notice", notice);
    v.Field("noticeText", noticeText);
    v.Field("noticeSeconds", noticeSeconds);
    v.Field("maxWidth", maxWidth);
    v.Field("maxHeight", maxHeight);
}
