// The coin wallet: the balance lives in the preference store under
// "CoinsEarned"; every credit and debit goes through CoinsEarned, which also
// refreshes the scene's two balance labels. The last one to start is the live
// wallet.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class Text;
}

class CoinsHandler : public engine::Component {
public:
    static engine::Ref<CoinsHandler> instance;
    // The live wallet, or null with an error line naming who asked.
    static CoinsHandler* Live(const char* caller);

    engine::Ref<engine::Text> txt_1;
    engine::Ref<engine::Text> txt_2;

    void Start() override;
    // Adds a signed amount to the stored balance and shows the result.
    void CoinsEarned(int _coins);

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    void ShowBalance(int balance);
};
