/*
 * Names the next reward when its message arrives; with no relay awake it logs and changes nothing.
 */
#include "ads/IdSetter.h"

#include "ads/RewardManager.h"

void IdSetter::GetId() {
    if (!RewardManager::Instance) {
        engine::Log::Info("IdSetter: no reward relay awake; the id is not set", this);
        return;
    }
    RewardManager::Instance->_ID = ID;
}

void IdSetter::RegisterMessages(engine::MessageTable& t) {
    t.On("GetId", [this] { GetId(); });
}
