// Fills its image round and round, four seconds a turn.
#pragma once
#include "platform/core/Component.h"

namespace content {

class DemoRing : public engine::Component {
public:
    void Update() override;
};

}  // namespace content
