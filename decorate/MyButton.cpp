/*
 * Turns a tap into a message sent by name, so the receiving method is chosen in data.
 */
#include "decorate/MyButton.h"

void MyButton::OnMouseDown() {
    engine::GameObject* target = targetObject.get();
    if (!target) {
        engine::Log::Error("MyButton '" + gameObject().name() + "' has no target for " + methodName, this);
        return;
    }
    // An argument of -1 cannot be sent: that value selects the plain form.
    if (parameterInt == -1) target->SendMessage(methodName);
    else
        target->SendMessage(methodName, parameterInt);
}

void MyButton::Reflect(engine::FieldVisitor& v) {
    v.Field("targetObject", targetObject);
    v.Field("methodName", methodName);
    v.Field("parameterInt", parameterInt);
}
