/*
 * Maps names to shared assets; a caller's pointer keeps its asset alive after the name is removed
 * or replaced. The typed Load goes through the untyped one, so a missing name is reported there
 * and WarnWrongType handles just a failed cast.
 */
#include "platform/device/Resources.h"

#include "platform/core/Log.h"

namespace engine {

Resources::Resources(World&) {}

void Resources::Add(const std::string& name, std::shared_ptr<Asset> asset) {
    if (!asset) {
        Log::Warning("Resources.Add: no asset given for \"" + name + "\"");
        return;
    }
    // An asset added under a second name keeps the name it already has.
    if (asset->name.empty()) asset->name = name;
    assets_[name] = std::move(asset);
}

void Resources::Remove(const std::string& name) { assets_.erase(name); }

std::vector<std::string> Resources::names() const {
    std::vector<std::string> out;
    // The map is ordered, so names come out sorted, not in order of registration.
    for (auto& [name, asset] : assets_) out.push_back(name);
    return out;
}

std::shared_ptr<Asset> Resources::Load(const std::string& name) const {
    auto it = assets_.find(name);
    if (it == assets_.end()) {
        Log::Warning("Resources.Load: no resource named \"" + name + "\"");
        return nullptr;
    }
    return it->second;
}

void Resources::WarnWrongType(const std::string& name, const char* wanted) const {
    Log::Warning("Resources.Load: resource \"" + name + "\" is not of the type asked for (" + wanted + ")");
}

}  // namespace engine
