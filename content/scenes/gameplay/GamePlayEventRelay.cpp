/*
 * Registers one handler per listed name, each sending the same name on to the receiver.
 */
#include "content/scenes/gameplay/GamePlayEventRelay.h"

#include "platform/core/GameObject.h"

namespace content {

void GamePlayEventRelay::RegisterMessages(engine::MessageTable& t) {
    for (const std::string& name : messages) {
        // The name is copied because the handler outlives the loop; the receiver is looked up when
        // the message arrives.
        t.On(name, [this, name] {
            if (engine::GameObject* target = receiver.get()) target->SendMessage(name);
            else
                engine::Log::Error("The event '" + name + "' has no receiver to pass it to", this);
        });
    }
}

void GamePlayEventRelay::Reflect(engine::FieldVisitor& v) {
    v.Field("receiver", receiver);
    v.Field("messages", messages);
}

}  // namespace content
