#include "app/web/WebFrontEnd.h"

#include <chrono>

#include "app/FrameTimes.h"
#include "app/Game.h"
#include "app/web/WebPage.h"
#include "app/web/WebShare.h"
#include "content/Game.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Handheld.h"
#include "platform/device/PictureShelf.h"
#include "platform/input/Input.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/RenderSystem.h"

namespace app::web {
namespace {

// As long as a phone's short buzz.
constexpr int kVibrationMs = 500;

}  // namespace

WebFrontEnd::WebFrontEnd(const Options& options, int width, int height, float pixelRatio)
    : options_(options), pixelRatio_(pixelRatio) {
    // Before the game: what the page restored is what IndexedDB holds, and
    // whatever the game's start changes (a damaged file kept aside) is then
    // handed over after the first frame.
    data_ = std::make_unique<DataMirror>(
        options_.dataDir,
        DataMirror::Sink{[](const std::string& name, std::string_view bytes) { WebPage::Persist(name, bytes); },
                         [](const std::string& name) { WebPage::Forget(name); }});
    world_ = MakeGame(options_, width, height, DpiFor(height));
    times_ = &world_->Service<FrameTimes>();
    presentTimes_ = std::make_unique<FrameTimes>(*world_);
    auto& application = world_->Service<engine::Application>();
    application.SetUrlOpener([](const std::string& url) { return WebPage::OpenUrl(url); });
    world_->Service<engine::Handheld>().SetVibrator([] { WebPage::Vibrate(kVibrationMs); });
    auto& shelf = world_->Service<engine::PictureShelf>();
    shelf.SetSaver(&WebShare::Download);
    if (WebShare::CanShareFiles()) shelf.SetSharer(&WebShare::Share);
    // The audio worklet pulls the mix (MixAudio) between frames.
    world_->Service<engine::Mixer>().AttachDevice();
}

// Undoes the hooks set in the constructor while the world still exists, since members are
// destroyed only after this body.
WebFrontEnd::~WebFrontEnd() {
    world_->Service<engine::Mixer>().DetachDevice();
    world_->Service<engine::Handheld>().SetVibrator(nullptr);
}

float WebFrontEnd::DpiFor(int height) const {
    // Density follows the canvas so that sizes match a phone of the
    // reference size, as in the window.
    return options_.dpi * static_cast<float>(height) / 1920.0f;
}

void WebFrontEnd::Frame(double seconds) {
    world_->Frame(static_cast<float>(seconds));
    auto& input = world_->Service<engine::Input>();
    if (input.GetKeyDown(engine::KeyCode::F2)) {
        auto& application = world_->Service<engine::Application>();
        bool online = application.isOnline();
        application.SetInternetReachability(online ? engine::NetworkReachability::NotReachable
                                                   : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Log::Info(online ? "Internet switched off" : "Internet switched on");
    }
    if (input.GetKeyDown(engine::KeyCode::F3)) content::CycleAdFill(*world_);
    Present();
    data_->Sync();
}

void WebFrontEnd::Present() {
    auto start = std::chrono::steady_clock::now();
    const auto& render = world_->Service<engine::RenderSystem>();
    const engine::Framebuffer& frame = render.framebuffer();
    // The canvas keeps its pixels: when the one frame since the last one
    // shown redrew nothing, it is not sent again. (Frames stepped elsewhere,
    // by the bot or automation, are always shown.)
    bool unchanged = render.framesRendered() == shownFrame_ + 1 && render.lastPixelsRedrawn() == 0 &&
                     frame.width() == shownWidth_ && frame.height() == shownHeight_;
    // Updated even when the picture is skipped. Otherwise the counter would be two ahead on the
    // next frame, and an unchanged picture would be sent again.
    shownFrame_ = render.framesRendered();
    if (unchanged) return;
    shownWidth_ = frame.width();
    shownHeight_ = frame.height();
    const size_t count = static_cast<size_t>(frame.width()) * static_cast<size_t>(frame.height());
    // Four bytes per pixel. The buffer is kept between frames, so it is reallocated only when the
    // canvas outgrows it.
    rgba_.resize(count * 4);
    // Premultiplied ARGB words to the canvas's RGBA bytes. The frame is
    // shown on black, so it is made opaque, which also makes it straight.
    const uint32_t* in = frame.data();
    auto* out = reinterpret_cast<uint32_t*>(rgba_.data());
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = in[i];
        // Swaps red and blue and leaves green in place: 0xff112233 becomes 0xff332211, which
        // little-endian WebAssembly memory holds as the bytes 11 22 33 ff, the canvas's order.
        out[i] = 0xff000000u | ((p & 0xffu) << 16) | (p & 0xff00u) | ((p >> 16) & 0xffu);
    }
    WebPage::Present(rgba_.data(), frame.width(), frame.height());
    presentTimes_->Record(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void WebFrontEnd::Pointer(int id, bool isMouse, int button, PointerPhase phase, float x, float y) {
    auto& input = world_->Service<engine::Input>();
    engine::Vector2 at{x, static_cast<float>(world_->screen().height) - y};
    if (isMouse) {
        if (phase == PointerPhase::Move) return input.PushMouseMove(at);
        if (button < 0 || button >= engine::Input::kMouseButtons) return;
        return input.PushMouseButton(button, phase == PointerPhase::Down, at);
    }
    engine::TouchPhase touch = phase == PointerPhase::Down   ? engine::TouchPhase::Began
                               : phase == PointerPhase::Move ? engine::TouchPhase::Moved
                               : phase == PointerPhase::Up   ? engine::TouchPhase::Ended
                                                             : engine::TouchPhase::Canceled;
    if (auto finger = fingers_.Map(id, touch)) input.PushTouch(*finger, touch, at);
}

void WebFrontEnd::TouchThroughPage(int fingerId, engine::TouchPhase phase, engine::Vector2 screen) {
    const int code = phase == engine::TouchPhase::Began   ? 0
                     : phase == engine::TouchPhase::Moved ? 1
                     : phase == engine::TouchPhase::Ended ? 2
                                                          : 3;
    WebPage::Touch(fingerId, code, screen.x, static_cast<float>(world_->screen().height) - screen.y);
}

void WebFrontEnd::Key(const char* name, bool down) {
    // A null name is read as an empty one, and keys the game doesn't know are dropped.
    engine::KeyCode key = engine::KeyCodeFromName(name ? name : "");
    if (key != engine::KeyCode::None) world_->Service<engine::Input>().PushKey(key, down);
}

void WebFrontEnd::Resize(int width, int height, float pixelRatio) {
    engine::Screen& s = world_->screen();
    pixelRatio_ = pixelRatio;
    if (width == s.width && height == s.height) return;
    s.width = width;
    s.height = height;
    s.dpi = DpiFor(height);
    ApplySafeArea();
}

void WebFrontEnd::SafeAreaInsets(float left, float top, float right, float bottom) {
    const float given[4] = {left, top, right, bottom};
    for (int i = 0; i < 4; ++i) insets_[i] = given[i] > 0 ? given[i] : 0;  // NaN and negatives count as none
    ApplySafeArea();
}

// The safe area in the engine's terms (origin bottom-left); insets that leave
// nothing are ignored rather than squeezing the game to a line.
void WebFrontEnd::ApplySafeArea() {
    engine::Screen& s = world_->screen();
    const float w = float(s.width), h = float(s.height);
    const float left = insets_[0], top = insets_[1], right = insets_[2], bottom = insets_[3];
    if (left + right >= w * 0.5f || top + bottom >= h * 0.5f) {
        s.safeArea = {0, 0, w, h};
        return;
    }
    s.safeArea = {left, bottom, w - left - right, h - top - bottom};
}

void WebFrontEnd::Visibility(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    auto& application = world_->Service<engine::Application>();
    if (!visible) {
        world_->Service<engine::Input>().PushReleaseAll();
        fingers_.Clear();
        application.SetFocus(false);
        application.SetPause(true);
        // Whatever the game wrote last reaches IndexedDB before the tab may go.
        data_->Sync();
        return;
    }
    application.SetPause(false);
    application.SetFocus(true);
}

void WebFrontEnd::Focus(bool focused) {
    // A hidden page gets its focus back only when it is shown again.
    if (focused && !visible_) return;
    if (!focused) {
        world_->Service<engine::Input>().PushReleaseAll();
        fingers_.Clear();
    }
    world_->Service<engine::Application>().SetFocus(focused);
}

const float* WebFrontEnd::MixAudio(int frames) {
    // The returned pointer refers to this reused buffer and holds good only until the next call,
    // which may overwrite or reallocate it.
    audio_.resize(static_cast<size_t>(frames) * engine::Mixer::kChannels);
    world_->Service<engine::Mixer>().Mix(audio_.data(), frames);
    return audio_.data();
}

}  // namespace app::web
