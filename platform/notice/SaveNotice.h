// Tells the player when progress is not being kept: while the preference
// store cannot save (a full or read-only disk), a small notice "Your
// progress could not be saved" shows over whatever scene is up, once for
// each run of failed saves, for a few seconds. The store's own error line is
// what a headless run shows. One per World (world.Service<SaveNotice>()),
// made by the front end, so no scene needs to carry it.
#pragma once
#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/ui/GUI.h"

namespace engine {

class DrawContext;
class World;

class SaveNotice : public System {
public:
    static constexpr const char* kText = "Your progress could not be saved";
    static constexpr double kSeconds = 4;  // real time, so a paused game shows it too
    // Above everything, the outside services' screens (1000) included.
    static constexpr int kPassOrder = 1100;

    explicit SaveNotice(World& world);

    bool showing() const { return showing_; }
    // Where it shows, in screen pixels (origin bottom-left).
    Rect box() const;

    void Run(Phase phase, World& world) override;

private:
    void Draw(DrawContext& ctx);

    World& world_;
    int shownRun_ = 0;  // the store's run of failures last shown
    double until_ = 0;
    bool showing_ = false;
    ImmediateGUI gui_;
};

}  // namespace engine
