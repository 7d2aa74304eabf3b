// Every sound the game plays, made from scratch. One-shots end in silence;
// loops wrap seamlessly (their lengths hold whole cycles of every tone and
// wobble in them, and filters and echoes are warmed over the loop's end).
#pragma once
#include "content/sound/Dsp.h"

namespace content::synth {

// Interface clicks (UiSounds.cpp).
Track ButtonClick();     // a soft, short wooden tock
Track SelectionClick();  // a bubbly pop and a two-note chime
Track ItemClick();       // two quick marimba notes
Track ScrollerClick();   // a light tick

// Rewards (RewardSounds.cpp).
Track RewardCollect();  // a rising chime arpeggio with a sparkle
Track RewardFail();     // a gentle falling "womp"
Track Fanfare();        // brass pickup into a held major chord, cymbal, sparkles

// Tools (ToolSounds.cpp); the sprays, the dryer and the machine loop.
Track Wipe();             // a towel swish
Track WaterSprayLoop();   // a pump sprayer's mist, two puffs a second
Track BottleSprayLoop();  // a steady aerosol hiss
Track HairDryerLoop();    // air rush over a motor hum and fan whine
Track MachineLoop();      // electric hum, a faint whine and laser sizzle
Track MachineClick();     // a button click and a falling laser zap

// Background music (Music.cpp): a 16 second stereo loop.
Track MusicLoop();

}  // namespace content::synth
