/*
 * Keeps the texture slots as a list of name and texture pairs, searched in order for an exact
 * name. The constructor fixes the names; SetTexture only replaces what an existing slot holds, so
 * a misspelt name cannot add one.
 */
#include "platform/render/Material.h"

#include "platform/core/Log.h"

namespace engine {

Material::Material() : Material("Unlit/Transparent", {"_MainTex"}) {}

Material::Material(std::string shader, std::vector<std::string> textureSlots) : shader_(std::move(shader)) {
    for (auto& s : textureSlots) slots_.emplace_back(std::move(s), nullptr);
}

AssetRef<Material> Material::Create(AssetRef<Texture> mainTexture) {
    auto m = std::make_shared<Material>();
    m->SetMainTexture(std::move(mainTexture));
    return m;
}

bool Material::HasProperty(const std::string& property) const {
    for (auto& s : slots_)
        if (s.first == property) return true;
    return false;
}

AssetRef<Texture> Material::GetTexture(const std::string& property) const {
    for (auto& s : slots_)
        if (s.first == property) return s.second;
    // An empty slot gives the same null, so only HasProperty tells the two cases apart.
    return nullptr;
}

void Material::SetTexture(const std::string& property, AssetRef<Texture> texture) {
    for (auto& s : slots_) {
        if (s.first != property) continue;
        s.second = std::move(texture);
        return;
    }
    Log::Error("Material '" + this->name + "' (shader " + shader_ + ") has no texture slot '" + property + "'");
}

}  // namespace engine
