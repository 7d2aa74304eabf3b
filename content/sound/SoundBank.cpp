/*
 * Synthesises each clip once into a SoundBank, turning every Track into an engine clip through
 * MakeClip, and lists the finished clips in two groups. The groups are written out by hand, so a
 * new field needs a line in BuildSoundBank and an entry in oneShots or loops.
 */
#include "content/sound/SoundBank.h"

#include "content/sound/Sounds.h"

namespace content {

namespace {
SoundBank::Clip MakeClip(const char* name, const synth::Track& track) {
    // The channel count and the interleaved samples come from the same track, so they agree.
    return engine::AudioClip::FromFloat(name, track.channels(), track.Interleaved());
}
}  // namespace

SoundBank BuildSoundBank() {
    using namespace synth;
    SoundBank bank;
    bank.buttonClick = MakeClip("buttonClick", ButtonClick());
    bank.mainScrollerClick = MakeClip("mainScrollerClick", ScrollerClick());
    bank.scrolerItemClick = MakeClip("scrolerItemClick", ItemClick());
    bank.selectionClick = MakeClip("selectionClick", SelectionClick());
    bank.machineSingleSound = MakeClip("machineSingleSound", MachineClick());
    bank.wipeSound = MakeClip("wipeSound", Wipe());
    bank.rewardCollectSound = MakeClip("rewardCollectSound", RewardCollect());
    bank.rewardFailSound = MakeClip("rewardFailSound", RewardFail());
    bank.finalSound = MakeClip("finalSound", Fanfare());
    bank.machineloopSound = MakeClip("machineloopSound", MachineLoop());
    bank.bottleSpraySound = MakeClip("bottleSpraySound", BottleSprayLoop());
    bank.waterSpraySound = MakeClip("waterSpraySound", WaterSprayLoop());
    bank.hairDryerSound = MakeClip("hairDryerSound", HairDryerLoop());
    bank.backgroundMusic = MakeClip("backgroundMusic", MusicLoop());
    return bank;
}

// The list is made afresh from the fields on each call, so it reflects a clip replaced since the
// last one.
std::vector<SoundBank::Clip> SoundBank::oneShots() const {
    return {buttonClick, mainScrollerClick,  scrolerItemClick, selectionClick, machineSingleSound,
            wipeSound,   rewardCollectSound, rewardFailSound,  finalSound};
}

std::vector<SoundBank::Clip> SoundBank::loops() const {
    return {machineloopSound, bottleSpraySound, waterSpraySound, hairDryerSound, backgroundMusic};
}

}  // namespace content
