// Keeps a finished case in the gallery: when the gameplay scene's completion
// panel opens, the case as it is shown (the case, its layers, pattern,
// texture, stickers and charm, without any of the interface) is drawn into a
// picture and kept with its record. It also counts the finished cases in the
// preferences, in all ("CasesFinished") and per case model, for the case
// selection's marks.
//
// The picture is drawn at the opening (the case as it is then) and encoded
// and written once the panel has popped in and paused the game, so the
// encoding's time never stalls a moving frame.
//
// One decoration is one entry: when the show runs again and the panel opens
// a second time, the picture and record of this visit are replaced, not
// added to. When the panel closes the record takes the coins the decoration
// actually paid (the double-coins path pays twice the panel's number).
#pragma once
#include <memory>

#include "gallery/GalleryRecord.h"
#include "platform/core/Component.h"

namespace engine {
class Framebuffer;
class Text;
}  // namespace engine

class PhoneCaseManagerScript;

class CaseCapture : public engine::Component {
public:
    // A line over the game that says when the case could not be kept, or
    // that the oldest case made room for it; hidden after noticeSeconds of
    // real time (the panel pauses the game's time).
    engine::Ref<engine::GameObject> notice;
    engine::Ref<engine::Text> noticeText;
    float noticeSeconds = 5;
    // The picture's largest size in pixels.
    int maxWidth = 720, maxHeight = 1080;

    CaseCapture();
    ~CaseCapture() override;
    CaseCapture(const CaseCapture&) = delete;
    CaseCapture& operator=(const CaseCapture&) = delete;

    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

    int keptId() const { return keptId_; }

private:
    void PanelOpened(PhoneCaseManagerScript& driver);
    void Keep();
    void PanelClosed();
    void CountFinished(int caseIndex);
    void Tell(const std::string& line);

    bool wasOpen_ = false;
    bool counted_ = false;
    int keptId_ = 0;
    int balanceAtOpen_ = 0;
    GalleryRecord record_;
    std::unique_ptr<engine::Framebuffer> picture_;  // drawn at the opening, kept once the panel settles
    float noticeLeft_ = 0;
};
