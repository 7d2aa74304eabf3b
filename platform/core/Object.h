// Every scene object and component is an Object with a slot in one registry.
// Ref<T> is a weak handle (slot index + generation): it reads as empty once its
// target is destroyed, and a Ref kept from an earlier World is empty too.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&);             // a copy gets a slot of its own
    Object& operator=(const Object&);  // keeps this object's own slot

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // Name used in log lines and dumps.
    virtual std::string DebugName() const = 0;

    // Registry lookup: the live object behind (slot, generation), or null.
    static Object* Resolve(uint32_t slot, uint32_t generation);

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Untyped part of a Ref; reflection and cloning work on this.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* o) {
        if (o) {
            slot_ = o->slot();
            generation_ = o->generation();
        }
    }
    Object* object() const { return generation_ ? Object::Resolve(slot_, generation_) : nullptr; }
    void Reset(const Object* o) { *this = RefBase(o); }
    bool operator==(const RefBase& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

protected:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 never names a live object
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* t) : RefBase(t) {}
    Ref(T& t) : RefBase(&t) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : RefBase(o.get()) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    explicit operator bool() const { return object() != nullptr; }
    bool operator==(const Ref& o) const { return RefBase::operator==(o); }
    bool operator==(const T* t) const { return get() == t; }

private:
    T& Deref() const;
};

[[noreturn]] void FailEmptyRef(const char* what);

template <class T>
T& Ref<T>::Deref() const {
    T* t = get();
    if (!t) FailEmptyRef(typeid(T).name());
    return *t;
}

}  // namespace engine
