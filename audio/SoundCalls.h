// Sound calls as the game's components make them: a clip of the live
// SoundManager by field, as a one-shot or as the tool loop.
//   sound::Effect(&SoundManager::buttonClick);
// A scene without a sound manager stays silent (an error line says so).
#pragma once
#include "audio/SoundManager.h"

namespace sound {

using ClipField = SoundManager::Clip SoundManager::*;

void Effect(ClipField clip);
void Complete(ClipField clip);
void Loop(ClipField clip);
void StopLoop();

}  // namespace sound
