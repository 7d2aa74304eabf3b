// A tap on the object's collider sends a message by name to a target object,
// with one integer argument unless parameterInt is -1.
#pragma once
#include <string>

#include "platform/core/Component.h"

class MyButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetObject;
    std::string methodName;
    int parameterInt = -1;  // -1: the message carries no argument

    void OnMouseDown() override;
    void Reflect(engine::FieldVisitor& v) override;
};
