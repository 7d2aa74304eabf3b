#include "platform/ui/FillTween.h"

#include "platform/ui/Image.h"

namespace engine {

Tween TweenFillAmount(Image& image, float to, float duration) {
    Image* target = &image;  // the tween dies with the image, so this never dangles
    return Tween::To([target] { return target->fillAmount; }, [target](float v) { target->fillAmount = v; }, to,
                     duration, image);
}

}  // namespace engine
