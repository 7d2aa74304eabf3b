// Passes named messages (animation events) on to another object. The laser
// machine's exit is animated on its parent, which keeps playing when the
// player lets go of the hold button; the event at the end of that exit belongs
// to the machine's own handler, so the parent hands it down.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace content {

class GamePlayEventRelay : public engine::Component {
public:
    engine::Ref<engine::GameObject> receiver;
    std::vector<std::string> messages;

    void RegisterMessages(engine::MessageTable& t) override;
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace content
