// The browser front end: the game's World driven by the page's animation
// frames. The page script (web/page.js) turns pointer events (mouse and
// several fingers), keys, focus, size changes and the audio worklet's
// requests into these calls; frames go back to its canvas, and every file of
// the data directory to IndexedDB.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/DataMirror.h"
#include "app/FrameTimes.h"
#include "app/Options.h"
#include "platform/core/World.h"
#include "platform/input/FingerSlots.h"
#include "platform/input/Touch.h"

namespace app::web {

class WebFrontEnd {
public:
    // The canvas's size in device pixels and the device's pixel ratio.
    WebFrontEnd(const Options& options, int width, int height, float pixelRatio);
    ~WebFrontEnd();

    // One animation frame; `seconds` is the real time since the last one.
    void Frame(double seconds);

    // Positions in canvas pixels, origin top-left (as the page measures them).
    enum class PointerPhase { Down, Move, Up, Cancel };
    void Pointer(int id, bool isMouse, int button, PointerPhase phase, float x, float y);
    // The bot's finger (screen point, origin bottom-left) sent through the
    // page's own pointer events, as a finger on the canvas would arrive.
    void TouchThroughPage(int fingerId, engine::TouchPhase phase, engine::Vector2 screen);
    // Key names as the engine spells them ("Escape", "F2"); others are ignored.
    void Key(const char* name, bool down);
    void Resize(int width, int height, float pixelRatio);
    // What a notch, rounded corners or system bars cover at each edge, in
    // canvas pixels; the game lays its controls out inside the rest.
    void SafeAreaInsets(float left, float top, float right, float bottom);
    // The page was hidden or shown, or lost or regained focus.
    // Hidden: focus lost, then paused, and no frame steps until shown again
    // (then resumed, then focus gained, as a phone's app coming back).
    void Visibility(bool visible);
    void Focus(bool focused);
    bool stepping() const { return visible_; }

    // Mixes `frames` stereo frames for the audio worklet; the pointer stays
    // valid until the next call.
    const float* MixAudio(int frames);

    engine::World& world() { return *world_; }
    FrameTimes& frameTimes() { return *times_; }
    // Wall time of showing each frame (conversion and the canvas's copy).
    FrameTimes& presentTimes() { return *presentTimes_; }

private:
    void Present();
    float DpiFor(int height) const;
    void ApplySafeArea();

    Options options_;
    float pixelRatio_;
    float insets_[4] = {0, 0, 0, 0};  // left, top, right, bottom
    std::unique_ptr<engine::World> world_;
    FrameTimes* times_ = nullptr;
    std::unique_ptr<FrameTimes> presentTimes_;
    std::unique_ptr<DataMirror> data_;
    bool visible_ = true;
    std::vector<uint8_t> rgba_;
    int shownWidth_ = 0, shownHeight_ = 0;
    uint64_t shownFrame_ = 0;
    std::vector<float> audio_;
    engine::FingerSlots fingers_;  // the browser's pointer ids as small finger ids
};

}  // namespace app::web
