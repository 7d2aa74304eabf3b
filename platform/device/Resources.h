// Resources loaded by name: the application's built-in assets, registered by
// content/ at start-up and looked up by the game ("Ad ids"). A missing name,
// or an asset of another type than asked for, gives null and a warning.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/System.h"

namespace engine {

class World;

class Resources : public System {
public:
    explicit Resources(World& world);

    // Registers (or replaces) the asset under name; an unnamed asset takes it.
    void Add(const std::string& name, std::shared_ptr<Asset> asset);
    void Remove(const std::string& name);
    bool Contains(const std::string& name) const { return assets_.count(name) > 0; }
    std::vector<std::string> names() const;

    std::shared_ptr<Asset> Load(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) const;

private:
    void WarnWrongType(const std::string& name, const char* wanted) const;
    std::map<std::string, std::shared_ptr<Asset>> assets_;
};

template <class T>
std::shared_ptr<T> Resources::Load(const std::string& name) const {
    std::shared_ptr<Asset> asset = Load(name);
    if (!asset) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) WarnWrongType(name, typeid(T).name());
    return typed;
}

}  // namespace engine
