/*
 * Makes its object persistent only after winning the claim on instance.
 */
#include "audio/BgSoundController.h"

engine::Ref<BgSoundController> BgSoundController::instance;

void BgSoundController::Awake() {
    if (!engine::ClaimFirst(instance, *this)) return;
    gameObject().DontDestroyOnLoad();
}
