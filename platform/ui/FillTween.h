// The image-fill tween: an Image's fillAmount animated to an end value
// (a texture overlay wiping in), bound to the image like any tween.
//
//   image.fillAmount = 0;
//   engine::TweenFillAmount(image, 1, 0.5f);
#pragma once
#include "platform/tween/Tween.h"

namespace engine {

class Image;

Tween TweenFillAmount(Image& image, float to, float duration);

}  // namespace engine
