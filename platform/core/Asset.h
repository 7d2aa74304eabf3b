// Shared, immutable-by-convention resources (textures, sprites, clips, fonts).
// Components hold them by shared_ptr; cloning a component shares them.
#pragma once
#include <memory>
#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

template <class T>
using AssetRef = std::shared_ptr<T>;

}  // namespace engine
