/*
 * Fades a matte picture in over the glue as the drying counter's alpha falls. It passes through
 * two one-way states: joined to the glue layer, then dried, after which the update does nothing
 * more.
 */
#include "content/scenes/gameplay/GamePlayGlueFinish.h"

#include <algorithm>

#include "decorate/PhoneCaseManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace content {

void GamePlayGlueFinish::LateUpdate() {
    if (dried_) return;
    PhoneCaseManagerScript* d = driver.get();
    engine::SpriteRenderer* look = matte.get();
    if (!d || !look) return;
    if (!joined_) {
        // Waits for both the driver's glue flag and a live first glue object, since that object
        // becomes the parent.
        if (!d->gluecheck || d->_glueInstant.empty() || !d->_glueInstant.front()) return;
        engine::GameObject& glue = *d->_glueInstant.front();
        look->transform().SetParent(&glue.transform(), false);
        look->transform().SetLocalPosition({0, 0, 0});
        if (auto* layer = glue.GetComponent<engine::MeshRenderer>()) look->SetSortingOrder(layer->GetSortingOrder());
        look->color.a = 0;
        look->gameObject().SetActive(true);
        joined_ = true;
    }
    // Drying ends with the water overlay hidden: the coat is matte for good.
    if (!wet || !wet->activeInHierarchy()) {
        look->color.a = 1;
        dried_ = true;
        return;
    }
    // A counter at 0.3 gives a matte alpha of 0.7; without a counter the coat stays clear until
    // the water goes.
    const float counter = dryness ? dryness->color.a : 1;
    look->color.a = std::clamp(1 - counter, 0.0f, 1.0f);
}

}  // namespace content
