// The loading screen: fills its bar in two halves of 2 seconds, asks for an
// interstitial at the half-way point from the second loading screen of a run
// on (with internet), and opens the switcher's target at game speed 1. The
// decoration ObjectTomove travels and wobbles meanwhile.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class Image;
}

class LoadingSceneHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> ObjectTomove;  // may be absent
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::GameObject> loadingAd;
    engine::Ref<engine::GameObject> loading;
    // Loading screens started in this run, the current one included.
    static int AdsCounter;

    void Start() override;
    void MoveObject();
    void ComplateLoading();

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    void FillBarFilling();
    bool Online();
};
