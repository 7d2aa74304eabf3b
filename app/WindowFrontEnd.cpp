// The window front end: SDL2 window and audio, the mouse as the primary
// pointer, Esc as the back key, F2 toggles the internet, F3 cycles the ad
// networks' answer, F4 asks for a rewarded advert.
#include <SDL.h>

#include <chrono>
#include <cstdio>

#include "app/Game.h"
#include "content/Game.h"
#include "platform/audio/Mixer.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/backend/sdl/SdlHaptics.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Handheld.h"
#include "platform/device/PictureShelf.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/ads/AdSimulator.h"

namespace app {

int RunWindow(const Options& o) {
    engine::SdlWindow window;
    if (!window.Open("Phone Case Atelier", o.windowWidth, o.windowHeight)) {
        std::fprintf(stderr, "phonecase: %s\n(use --headless to run without a display)\n", window.error().c_str());
        return 1;
    }
    // The screen is the window's drawable; density scales with it so that
    // physical sizes match a phone of the reference size.
    auto dpiFor = [&](int height) { return o.dpi * static_cast<float>(height) / 1920.0f; };
    int refused = kExitRefusedStart;
    auto world = MakeGame(o, window.width(), window.height(), dpiFor(window.height()), nullptr, &refused);
    if (!world) return refused;
    auto& application = world->Service<engine::Application>();
    // Kept cases are saved among the user's pictures, in a folder of the game's.
    world->Service<engine::PictureShelf>().SetSaver([](const std::string& name, std::string_view png) {
        return engine::PictureShelf::FolderSaver(engine::UserPicturesFolder() / "Phone Case Atelier")(name, png);
    });
    // The game is left for the browser, so the player is told where it went
    // (the line the simulated services write over the game).
    application.SetUrlOpener([&world](const std::string& url) {
        const bool opened = engine::SdlWindow::OpenUrl(url);
        world->Service<engine::AdSimulator>().Notice(opened ? "Opening the link in your browser"
                                                            : "The link could not be opened");
        return opened;
    });
    auto& input = world->Service<engine::Input>();
    auto& render = world->Service<engine::RenderSystem>();

    engine::SdlHaptics haptics;
    if (haptics.Open()) world->Service<engine::Handheld>().SetVibrator([&haptics] { haptics.Vibrate(); });

    engine::SdlAudio audio;
    audio.Open(world->Service<engine::Mixer>());

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int frames = 0;
    while (o.frames < 0 || frames < o.frames) {
        if (!window.PumpEvents(*world, input) || application.quitRequested()) break;
        if (window.TakeResized()) {
            engine::Screen& s = world->screen();
            s.width = window.width();
            s.height = window.height();
            s.dpi = dpiFor(window.height());
            s.safeArea = {0, 0, float(s.width), float(s.height)};
        }
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        world->Frame(dt);
        if (input.GetKeyDown(engine::KeyCode::F2)) {
            bool online = application.isOnline();
            application.SetInternetReachability(online ? engine::NetworkReachability::NotReachable
                                                       : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
            engine::Log::Info(online ? "Internet switched off" : "Internet switched on");
        }
        if (input.GetKeyDown(engine::KeyCode::F3)) content::CycleAdFill(*world);
        if (input.GetKeyDown(engine::KeyCode::F4)) content::AskForRewardedAdvert(*world);
        // Events are pumped and frames paced even when nothing is shown.
        window.Present(render.framebuffer(), render.TakeChangedAreas());
        ++frames;
        // Without vsync, keep to about 60 frames a second rather than spin.
        auto spent = Clock::now() - now;
        auto budget = std::chrono::microseconds(16666);
        if (spent < budget)
            SDL_Delay(
                static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(budget - spent).count()));
    }
    audio.Close();
    world->Service<engine::Handheld>().SetVibrator(nullptr);
    return 0;
}

}  // namespace app
