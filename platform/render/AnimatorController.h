// The state machine an Animator plays: layers of named states, each with a
// clip and a speed. A state may name the state that follows it once its clip
// reaches exitTime (normalised); without one, a clip that does not loop holds
// its last pose.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/render/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    AssetRef<AnimationClip> clip = nullptr;
    float speed = 1;
    std::string next = {};
    float exitTime = 1;
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    std::vector<AnimatorState> states = {};
    std::string defaultState = {};  // empty: the first state
};

class AnimatorController : public Asset {
public:
    std::vector<AnimatorLayer> layers;

    // Index of a state in a layer, or -1.
    int FindState(int layer, const std::string& stateName) const {
        if (layer < 0 || layer >= int(layers.size())) return -1;
        auto& states = layers[size_t(layer)].states;
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].name == stateName) return int(i);
        return -1;
    }
    int DefaultState(int layer) const {
        if (layer < 0 || layer >= int(layers.size()) || layers[size_t(layer)].states.empty()) return -1;
        int s = FindState(layer, layers[size_t(layer)].defaultState);
        return s >= 0 ? s : 0;
    }
};

}  // namespace engine
