// Layers 0..31 as bits of a 32-bit mask, for ray casts and point queries.
#pragma once
#include <cstdint>

namespace engine {

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// The bit of one layer; 0 for a layer outside 0..31.
constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
constexpr bool LayerInMask(int layer, uint32_t mask) { return (LayerBit(layer) & mask) != 0; }

}  // namespace engine
