/*
 * Connects a component to its object's World: enabled changes go to the World, while delayed calls
 * and routines go to its scheduler. Everything reached through world() or transform() needs
 * gameObject_, which is set when the component is attached, so such calls don't belong in a
 * constructor.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

// The flag is built with the new component as its owner, then on_ is copied directly, so no enable
// or disable step runs. Members not listed start from their defaults, which leaves the copy
// unattached and not yet awoken.
Component::Component(const Component& other) : Object(other), enabled(this) { enabled.on_ = other.enabled.on_; }

// Assigning the same value does nothing. on_ is stored first because EnabledChanged reads it to
// choose the direction.
Component::EnabledFlag& Component::EnabledFlag::operator=(bool on) {
    if (on_ == on) return *this;
    on_ = on;
    owner_->EnabledChanged();
    return *this;
}

void Component::EnabledChanged() {
    // Before attachment or after destruction only the flag changes; world() would have no object
    // to go through.
    if (!gameObject_ || destroyed_) return;
    if (enabled) world().EnableComponent(*this);
    else
        world().DisableComponent(*this);
}

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }

bool Component::isActiveAndEnabled() const { return enabled && gameObject_ && gameObject_->activeInHierarchy(); }

// Fills a fresh table on each call, so the names come from the overriding type's RegisterMessages.
// GameObject::Send uses the result to tell whether anyone received the message.
bool Component::CallMessage(const std::string& name, std::optional<int> arg) {
    MessageTable table;
    RegisterMessages(table);
    return table.Call(name, arg);
}

void Component::Invoke(const std::string& name, float seconds) {
    // The -1 can't be confused with a repeating call, as InvokeRepeating refuses rates of 0 and
    // below.
    world().scheduler().AddInvoke(*this, name, seconds, -1);
}
void Component::InvokeRepeating(const std::string& name, float seconds, float repeatRate) {
    if (repeatRate <= 0) {
        Log::Error("InvokeRepeating " + name + " needs a repeat rate above 0", this);
        return;
    }
    world().scheduler().AddInvoke(*this, name, seconds, repeatRate);
}
void Component::CancelInvoke() { world().scheduler().CancelInvokes(*this, nullptr); }
void Component::CancelInvoke(const std::string& name) { world().scheduler().CancelInvokes(*this, &name); }
bool Component::IsInvoking(const std::string& name) const { return world().scheduler().HasInvoke(*this, name); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    return world().scheduler().StartRoutine(*this, std::move(routine));
}
void Component::StopCoroutine(RoutineHandle handle) { world().scheduler().StopRoutine(handle); }
void Component::StopAllCoroutines() { world().scheduler().StopRoutinesOf(*this); }

std::string Component::TypeName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns malloc memory, hence std::free as the deleter. If it fails, the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : raw;
    // Cuts the 8 characters of the namespace prefix: engine::Transform becomes Transform.
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    return name;
}

std::string Component::DebugName() const {
    return (gameObject_ ? gameObject_->name() : std::string("?")) + " (" + TypeName() + ")";
}

}  // namespace engine
