// An animation clip: keyframed curves on the animated object or on children
// named by path ("Arm/Hand"), and events that call a message by name at a
// time. Position, rotation and scale are local values; active flags and
// sprites switch at their keys, the rest interpolate between them.
//
//   auto clip = std::make_shared<engine::AnimationClip>();
//   clip->Position("", {{0, {0, -8, 0}}, {0.5f, {0, 0, 0}}});
//   clip->Active("Smoke", {{0, false}, {1.2f, true}});
//   clip->AddEvent(1.2f, "SmokeOn");
#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
};

enum class AnimatedProperty { Position, Rotation, Scale, Active, Sprite, Color };
enum class CurveInterpolation { Linear, Smooth, Step };

struct AnimationCurve {
    using Keys = std::variant<std::vector<Keyframe<Vector3>>, std::vector<Keyframe<float>>, std::vector<Keyframe<bool>>,
                              std::vector<Keyframe<AssetRef<Sprite>>>, std::vector<Keyframe<Color>>>;
    std::string path;  // "" is the animated object itself
    AnimatedProperty property = AnimatedProperty::Position;
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    Keys keys;
    float lastKeyTime() const;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::optional<int> intParameter;
};

class AnimationClip : public Asset {
public:
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;
    bool loop = false;
    // Seconds; 0 means up to the last key or event.
    float lengthOverride = 0;
    float length() const;

    // Builders; keys may come in any order (they are sorted by time).
    AnimationClip& Position(std::string path, std::vector<Keyframe<Vector3>> keys,
                            CurveInterpolation i = CurveInterpolation::Linear);
    AnimationClip& Rotation(std::string path, std::vector<Keyframe<float>> degrees,
                            CurveInterpolation i = CurveInterpolation::Linear);
    AnimationClip& Scale(std::string path, std::vector<Keyframe<Vector3>> keys,
                         CurveInterpolation i = CurveInterpolation::Linear);
    AnimationClip& Active(std::string path, std::vector<Keyframe<bool>> keys);
    AnimationClip& SpriteKeys(std::string path, std::vector<Keyframe<AssetRef<Sprite>>> keys);
    AnimationClip& ColorKeys(std::string path, std::vector<Keyframe<Color>> keys,
                             CurveInterpolation i = CurveInterpolation::Linear);
    AnimationClip& AddEvent(float time, std::string functionName, std::optional<int> intParameter = std::nullopt);
};

}  // namespace engine
