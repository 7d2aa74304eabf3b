// What the coin doubling needs from the decorating scene's driver, which
// lives in a folder above this one: the three reward flags, whether its
// completion panel is still open, and closing that panel the doubling way.
// The driver implements this and publishes itself when it fills its own
// instance slot.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class CompletionPanelDriver {
public:
    struct Earned {
        bool colorCheck = false;    // a colour-type decoration laid
        bool stickerCheck = false;  // a sticker placed
        bool hangingCheck = false;  // a charm hung
    };

    virtual ~CompletionPanelDriver() = default;
    virtual Earned EarnedRewards() const = 0;
    // Opened by the done button and not yet closed by any path.
    virtual bool CompletionPanelIsOpen() const = 0;
    // The back button at once, the box shrinking with the in-out flash ease,
    // the panel hidden, the game running.
    virtual void CloseCompletionPanelDoubled() = 0;

    // `driver` must be the component that implements this.
    static void Publish(engine::Component& driver);
    // The live driver; null outside the decorating scene.
    static CompletionPanelDriver* Live();

private:
    static engine::Ref<engine::Component> slot_;
};
