// One field list per component type, written once in its Reflect(FieldVisitor&)
// override. It serves cloning (Refs into a copied tree are remapped), the
// automation interface (read a field by name) and debug dumps.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Visit(const char* name, bool& v) = 0;
    virtual void Visit(const char* name, int& v) = 0;
    virtual void Visit(const char* name, float& v) = 0;
    virtual void Visit(const char* name, std::string& v) = 0;
    virtual void Visit(const char* name, Vector2& v) = 0;
    virtual void Visit(const char* name, Vector3& v) = 0;
    virtual void Visit(const char* name, Color& v) = 0;
    virtual void Visit(const char* name, Color32& v) = 0;
    virtual void Visit(const char* name, RefBase& v) = 0;
    // Assets are named, not copied.
    virtual void VisitAsset(const char* name, const Asset* asset) = 0;
    // Lists are visited as a count, then each element under "name[i]".
    virtual void BeginList(const char* name, size_t count) = 0;
    virtual void EndList(const char* name) = 0;

    // Convenience front end used by Reflect overrides: Field("name", member).
    void Field(const char* name, bool& v) { Visit(name, v); }
    void Field(const char* name, int& v) { Visit(name, v); }
    void Field(const char* name, float& v) { Visit(name, v); }
    void Field(const char* name, std::string& v) { Visit(name, v); }
    void Field(const char* name, Vector2& v) { Visit(name, v); }
    void Field(const char* name, Vector3& v) { Visit(name, v); }
    void Field(const char* name, Color& v) { Visit(name, v); }
    void Field(const char* name, Color32& v) { Visit(name, v); }
    void Field(const char* name, RefBase& v) { Visit(name, v); }
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    void Field(const char* name, E& v) {
        int i = static_cast<int>(v);
        Visit(name, i);
        v = static_cast<E>(i);
    }
    template <class T, class = std::enable_if_t<std::is_base_of_v<Asset, T>>>
    void Field(const char* name, std::shared_ptr<T>& v) {
        VisitAsset(name, v.get());
    }
    template <class T>
    void Field(const char* name, std::vector<T>& list) {
        BeginList(name, list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            std::string element = std::string(name) + "[" + std::to_string(i) + "]";
            ElementField(element.c_str(), list[i]);
        }
        EndList(name);
    }

private:
    template <class T>
    void ElementField(const char* name, T& v) {
        static_assert(!std::is_same_v<T, bool>, "use std::vector<char> for flag lists");
        Field(name, v);
    }
};

// A visitor that ignores everything; subclasses override the kinds they need.
class FieldVisitorBase : public FieldVisitor {
public:
    void Visit(const char*, bool&) override {}
    void Visit(const char*, int&) override {}
    void Visit(const char*, float&) override {}
    void Visit(const char*, std::string&) override {}
    void Visit(const char*, Vector2&) override {}
    void Visit(const char*, Vector3&) override {}
    void Visit(const char*, Color&) override {}
    void Visit(const char*, Color32&) override {}
    void Visit(const char*, RefBase&) override {}
    void VisitAsset(const char*, const Asset*) override {}
    void BeginList(const char*, size_t) override {}
    void EndList(const char*) override {}
};

}  // namespace engine
