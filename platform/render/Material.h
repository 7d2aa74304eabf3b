// A material: a shader name and its named texture slots ("_MainTex") plus a
// colour. Slots are fixed by the shader; asking for a slot it lacks is
// detectable (HasProperty false, GetTexture null).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace engine {

class Material : public Asset {
public:
    // The default shader has the single slot "_MainTex".
    Material();
    Material(std::string shader, std::vector<std::string> textureSlots);
    static AssetRef<Material> Create(AssetRef<Texture> mainTexture = nullptr);

    const std::string& shader() const { return shader_; }
    bool HasProperty(const std::string& property) const;
    // Null when the slot is missing or empty.
    AssetRef<Texture> GetTexture(const std::string& property) const;
    // A missing slot is logged and nothing changes.
    void SetTexture(const std::string& property, AssetRef<Texture> texture);
    AssetRef<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(AssetRef<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    Color color = Color::white();

private:
    std::string shader_;
    std::vector<std::pair<std::string, AssetRef<Texture>>> slots_;
};

}  // namespace engine
