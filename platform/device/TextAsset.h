// A named text or data resource (settings, tables) that content registers
// with Resources.
#pragma once
#include <string>

#include "platform/core/Asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    TextAsset() = default;
    TextAsset(std::string assetName, std::string content) : text(std::move(content)) { name = std::move(assetName); }
    std::string text;  // also holds binary data byte for byte
};

}  // namespace engine
