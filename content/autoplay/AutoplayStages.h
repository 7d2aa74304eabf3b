// One whole decoration as a person plays it, stage by stage, through the
// hand. Each stage waits for what it needs to see, does its gestures and
// leaves the scene ready for the next; a screenshot follows each one when
// asked for.
#pragma once
#include <functional>
#include <string>

#include "content/Autoplay.h"
#include "content/autoplay/AutoplayHand.h"
#include "platform/core/Object.h"

class PhoneCaseManagerScript;

namespace content::autoplay {

class AutoplayStages {
public:
    using Snapshot = std::function<void(const std::string& stage)>;
    AutoplayStages(AutoplayHand& hand, Snapshot snapshot) : hand_(hand), snapshot_(std::move(snapshot)) {}

    bool buyLockedItem = false;  // see AutoplayOptions
    int coinsSpent() const { return coinsSpent_; }

    // Every stage in order; false (with the hand's failure) when one failed.
    bool PlayAll();
    const std::string& stage() const { return stage_; }
    // The paint stages so far and what each revealed on its canvas.
    const std::vector<PaintedStage>& painted() const { return painted_; }

    // The stages.
    void CleanCase();  // spray water, wipe it off
    void SprayGlue();  // until the glue layer completes
    void DryGlue();
    void PaintColours();  // a solid colour, a glitter and a mixed colour
    void BurnPattern();
    void LayTexture();
    void AddStickers();  // three: one to a corner and ticked, one turned and sized, one removed
    void HangCharm();
    void FinishShow();  // done, then no thanks

private:
    PhoneCaseManagerScript* Driver();
    // Taps the lock of a coin-locked item and YES, when the balance pays for it.
    void BuyLockedItem(PhoneCaseManagerScript& d);
    engine::GameObject* Item(const engine::Ref<engine::GameObject>& scroller, int i);
    // Opens a decoration kind on the main bar and presses one of its items.
    bool Pick(PhoneCaseManagerScript& d, int kind, int item);
    void UseCleaningTool(const engine::Ref<engine::GameObject>& tool, const char* hitName, double arrival);
    // Paints with `gesture` and records what the newest canvas of `layers`
    // revealed; a stage that reveals nothing fails the run.
    void PaintOn(const std::vector<engine::Ref<engine::GameObject>>& layers, const std::string& name,
                 const std::function<void()>& gesture);
    void Begin(const std::string& stage);
    void Done(const std::string& shot);

    AutoplayHand& hand_;
    Snapshot snapshot_;
    std::string stage_;
    std::vector<PaintedStage> painted_;
    int coinsSpent_ = 0;
};

}  // namespace content::autoplay
