/*
 * Compares the stored balance with the last one seen on each late update and, when it has grown,
 * launches a handful of coin images. Start takes the opening balance first, so coins already owned
 * launch nothing. Every piece carries its own tween and its own clean-up, so no list of them is
 * kept.
 */
#include "content/scenes/gameplay/GamePlayCoinFlight.h"

#include "flow/keys/PrefKeys.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

int GamePlayCoinFlight::Balance() { return world().Service<engine::Prefs>().GetInt(keys::CoinsEarned); }

void GamePlayCoinFlight::Start() { seen_ = Balance(); }

void GamePlayCoinFlight::LateUpdate() {
    const int balance = Balance();
    if (balance > seen_) Fly();
    // Stored after a fall too: going from 100 to 40 to 60, the last step still counts as a gain.
    seen_ = balance;
}

void GamePlayCoinFlight::Fly() {
    if (!from || !to || !layer || !coin) return;
    const engine::Vector3 start = from->position(), end = to->position();
    for (int i = 0; i < count; ++i) {
        engine::GameObject& piece = engine::CreateUIObject(world(), "FlyingCoin", layer.get());
        piece.Add<engine::Image>({.sprite = coin});
        auto* rect = static_cast<engine::RectTransform*>(&piece.transform());
        rect->sizeDelta = {size, size};
        // A small spread around the heap, so they leave as a handful.
        const float dx = static_cast<float>((i * 37) % 9 - 4) * size * 0.25f;
        // With the default size and count, dx runs from -90 to 67.5 and dy from -54 to 54.
        const float dy = static_cast<float>((i * 53) % 7 - 3) * size * 0.2f;
        piece.transform().SetPosition(start + engine::Vector3{dx, dy, 0});
        // Real time, so a paused game still shows them land.
        engine::Tween::Move(piece.transform(), end, 0.55f)
            .SetEase(engine::Ease::InQuad)
            .SetDelay(0.05f * static_cast<float>(i))
            .SetUpdate(true)
            .OnComplete([landed = engine::Ref<engine::GameObject>(piece), counter = to, last = i == count - 1] {
                if (landed) engine::Destroy(*landed);
                // Of 8 coins the last sets off after 0.35 s and lands at 0.9 s; only that one
                // shakes the counter.
                if (last && counter) engine::Tween::ShakeScale(*counter, 0.3f, 0.15f, 6, 20).SetUpdate(true);
            });
    }
}

}  // namespace content
