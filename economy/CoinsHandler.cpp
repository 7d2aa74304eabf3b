/*
 * Keeps the coin balance in the preference store and mirrors it in two labels. The component holds
 * no balance of its own: Start and CoinsEarned read the stored number and pass it to ShowBalance.
 * Other code reaches the wallet through Live, which has nothing to return until some wallet's
 * Start has claimed the instance slot.
 */
#include "economy/CoinsHandler.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "flow/keys/PrefKeys.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

engine::Ref<CoinsHandler> CoinsHandler::instance;

// Callers must test the result, since a scene without a wallet gives null.
CoinsHandler* CoinsHandler::Live(const char* caller) {
    CoinsHandler* wallet = instance.get();
    if (!wallet) engine::Log::Error(std::string(caller) + " needs a CoinsHandler in its scene");
    return wallet;
}

void CoinsHandler::Start() {
    engine::ClaimLast(instance, *this);
    ShowBalance(world().Service<engine::Prefs>().GetInt(keys::CoinsEarned, 0));
}

void CoinsHandler::CoinsEarned(int _coins) {
    auto& prefs = world().Service<engine::Prefs>();
    // Read fresh every time, so a change made elsewhere is never overwritten.
    const int64_t sum = int64_t{prefs.GetInt(keys::CoinsEarned, 0)} + _coins;
    // A sum past the 32-bit range is held at the limit rather than wrapping
    // round to a balance of the other sign.
    const int64_t held = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max());
    // A balance of 2147483600 plus 200 would be 2147483800, so 2147483647 is stored and the
    // remainder is dropped. The sum is formed in 64 bits so that it cannot overflow before the
    // clamp.
    if (held != sum) engine::Log::Warning("Coin balance held at its limit instead of wrapping around", this);
    prefs.SetInt(keys::CoinsEarned, static_cast<int>(held));

    const int balance = prefs.GetInt(keys::CoinsEarned, 0);
    engine::Log::Info(std::to_string(balance), this);
    ShowBalance(balance);
}

void CoinsHandler::ShowBalance(int balance) {
    const std::string shown = std::to_string(balance);
    // The labels are handled separately, so one that is not set logs an error while the other
    // still shows the balance.
    for (auto [name, label] : {std::pair{"txt_1", &txt_1}, std::pair{"txt_2", &txt_2}}) {
        if (auto* text = label->get()) text->text = shown;
        else
            engine::Log::Error(std::string("CoinsHandler: ") + name + " is not set in the scene", this);
    }
}

void CoinsHandler::Reflect(engine::FieldVisitor& v) {
    v.Field("txt_1", txt_1);
    v.Field("txt_2", txt_2);
}

void CoinsHandler::RegisterMessages(engine::MessageTable& t) {
    t.OnInt("CoinsEarned", [this](int amount) { CoinsEarned(amount); });
}
