// One whole decoration as a person plays it, stage by stage, through the
// hand. Each stage waits for what it needs to see, does its gestures and
// leaves the scene ready for the next; a screenshot follows each one when
// asked for.
#pragma once
#include <functional>
#include <string>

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
    void Begin(const std::string& stage);
    void Done(const std::string& shot);

    AutoplayHand& hand_;
    Snapshot snapshot_;
    std::string stage_;
    int coinsSpent_ = 0;
};

}  // namespace content::autoplay
