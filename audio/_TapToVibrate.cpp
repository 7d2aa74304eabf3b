/*
 * Shakes the object's scale on a press and holds check true until the tween completes, dropping
 * presses meanwhile.
 */
#include "audio/_TapToVibrate.h"

#include "platform/tween/Tween.h"

void _TapToVibrate::Shake() {
    if (check) return;
    check = true;
    engine::Tween::ShakeScale(transform(), 0.5f, {strength, strength, strength}, 10, 20, false, engine::ShakeMode::Full)
        .OnComplete([self = engine::Ref<_TapToVibrate>(*this)] {
            // The component may be gone when the tween ends.
            if (self) self->check = false;
        });
}

void _TapToVibrate::Reflect(engine::FieldVisitor& v) {
    v.Field("check", check);
    v.Field("strength", strength);
}
