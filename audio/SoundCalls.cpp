/*
 * Applies a clip field pointer to the SoundManager found at call time and forwards the clip. With
 * none alive, Live logs an error and the call ends.
 */
#include "audio/SoundCalls.h"

namespace sound {

namespace {
SoundManager* Live() {
    SoundManager* manager = SoundManager::instance.get();
    if (!manager) engine::Log::Error("A sound was asked for before any SoundManager woke");
    return manager;
}
}  // namespace

void Effect(ClipField clip) {
    if (auto* m = Live()) m->PlayEffect(m->*clip);
}
void Complete(ClipField clip) {
    if (auto* m = Live()) m->PlayComplete(m->*clip);
}
void Loop(ClipField clip) {
    if (auto* m = Live()) m->PlayLoop(m->*clip);
}
void StopLoop() {
    if (auto* m = Live()) m->StopLoop();
}

}  // namespace sound
