// Every clip the game plays, synthesised at start-up. The field names are the
// sound manager's clip fields, so a scene hands them over one to one.
#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

struct SoundBank {
    using Clip = engine::AssetRef<engine::AudioClip>;
    // One-shots.
    Clip buttonClick;         // ordinary buttons
    Clip mainScrollerClick;   // the decorating scene's main tool bar
    Clip scrolerItemClick;    // an item chosen from a scroller
    Clip selectionClick;      // a case chosen on the selection screen
    Clip machineSingleSound;  // the laser button goes down
    Clip wipeSound;           // the towel on the wet case
    Clip rewardCollectSound;  // a reward granted
    Clip rewardFailSound;     // a rewarded advert failed
    Clip finalSound;          // the fanfare of the final show
    // Loops.
    Clip machineloopSound;  // the laser machine at work
    Clip bottleSpraySound;  // the glue spray bottle
    Clip waterSpraySound;   // the water spray
    Clip hairDryerSound;    // the hair dryer
    Clip backgroundMusic;   // for the "BGSound" object

    std::vector<Clip> oneShots() const;
    std::vector<Clip> loops() const;
};

// Builds every clip; the same clips on every run.
SoundBank BuildSoundBank();

}  // namespace content
