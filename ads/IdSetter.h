// A scene control's way to name the next reward: GetId writes ID into the
// reward relay.
#pragma once
#include "platform/core/Component.h"

class IdSetter : public engine::Component {
public:
    int ID = 0;
    void GetId();
    void Reflect(engine::FieldVisitor& v) override { v.Field("ID", ID); }
    void RegisterMessages(engine::MessageTable& t) override;
};
