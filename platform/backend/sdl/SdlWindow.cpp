/*
 * Opens a window with a renderer, translates SDL events into calls on Input and Application, and
 * shows finished frames through one streaming texture. Open must succeed before the event pump or
 * Present runs, since both use the window and renderer it creates. The drawable size in width_ and
 * height_ ties the parts together: Open reads it, a size event refreshes it, pointer positions are
 * scaled by it and Present fits the frame into it. Window events also set mustShow_, which makes
 * the next Present draw even when the frame itself did not change.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Framebuffer.h"

namespace engine {
namespace {

// The desktop Escape key and Android's back button arrive as the same key. None marks a key the
// game does not use, and PumpEvents drops it.
KeyCode MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_F1: return KeyCode::F1;
        case SDLK_F2: return KeyCode::F2;
        case SDLK_F3: return KeyCode::F3;
        case SDLK_F4: return KeyCode::F4;
        default: return KeyCode::None;
    }
}

// SDL numbers the middle button 2 and the right one 3, while Input gets right as 1 and middle as
// 2, so subtracting one would swap them. -1 tells PumpEvents to ignore the button.
int MapButton(uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

// Goes in reverse order of creation, because the texture belongs to the renderer and the renderer
// to the window. Each check covers an Open that stopped halfway, and the subsystems are given back
// only if Open started them.
SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    // Input itself lets the first finger drive the mouse; SDL must not fake
    // one from the other as well, or a finger would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // With no renderer that waits for the display's refresh, the software one still gives a
    // picture, though that wait is not requested from it.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    // The size is asked for rather than taken from the arguments: on a high DPI display an 800 x
    // 600 window may have 1600 x 1200 pixels.
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    return true;
}

Vector2 SdlWindow::ToScreen(int x, int y) const {
    // Event coordinates are in window points; the drawable may be larger (high DPI).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = static_cast<float>(width_) / static_cast<float>(ww);
    float sy = static_cast<float>(height_) / static_cast<float>(wh);
    // SDL counts y downwards from the top, the game upwards from the bottom. With an 800 x 600
    // window and a 1600 x 1200 drawable, the point (100, 50) becomes (200, 1100).
    return {x * sx, height_ - y * sy};
}

bool SdlWindow::PumpEvents(World& world, Input& input) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // The loop still drains the rest of the queue. The flag is local, so only this one
            // call reports the closing and the caller has to act on it.
            case SDL_QUIT: open = false; break;
            // Mouse events SDL made from a finger (where the hint is not
            // honoured) are left out: the finger comes as a touch.
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) input.PushMouseMove(ToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                int b = MapButton(e.button.button);
                if (b >= 0) input.PushMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, ToScreen(e.button.x, e.button.y));
                break;
            }
            case SDL_MOUSEWHEEL: input.PushMouseWheel({float(e.wheel.x), float(e.wheel.y)}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                // Finger coordinates are normalised to the window.
                Vector2 p{e.tfinger.x * width_, (1.0f - e.tfinger.y) * height_};
                // Map turns SDL's finger id into a small one; when it yields none, the touch is
                // dropped.
                if (auto finger = fingers_.Map(e.tfinger.fingerId, phase)) input.PushTouch(*finger, phase, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Holding a key makes SDL send further key-down events; skipping them leaves Input
                // one press and one release.
                if (e.key.repeat) break;
                KeyCode k = MapKey(e.key.keysym.sym);
                if (k != KeyCode::None) input.PushKey(k, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.Service<Application>().SetFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The release of a held key or button may go to another window once focus is
                    // lost, so everything is let go here, before Application hears of the change.
                    input.PushReleaseAll();
                    fingers_.Clear();
                    world.Service<Application>().SetFocus(false);
                }
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) world.Service<Application>().SetPause(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) world.Service<Application>().SetPause(false);
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN)
                    mustShow_ = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = 0, h = 0;
                    SDL_GetRendererOutputSize(renderer_, &w, &h);
                    // The comparison is in drawable pixels, so an event that leaves them unchanged
                    // asks for a redraw but does not report a resize. Later events in the same
                    // pump already use the new size.
                    if (w != width_ || h != height_) {
                        width_ = w;
                        height_ = h;
                        resized_ = true;
                    }
                    mustShow_ = true;
                }
                break;
            default: break;
        }
    }
    return open;
}

// Reading clears the flag, so several size changes between two calls are reported as one.
bool SdlWindow::TakeResized() {
    bool r = resized_;
    resized_ = false;
    return r;
}

bool SdlWindow::Present(const Framebuffer& frame, const std::vector<FrameArea>& changed) {
    bool whole = false;
    // The texture has the frame's size, not the window's, so resizing the window alone does not
    // recreate it. After a failed creation texture_ is null, and the next call tries again.
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
        if (!texture_) {
            Log::Error(std::string("cannot create the frame texture: ") + SDL_GetError());
            return false;
        }
        whole = true;  // a new texture holds nothing yet
    }
    if (!whole && changed.empty() && !mustShow_) return false;
    if (whole) {
        SDL_UpdateTexture(texture_, nullptr, frame.data(), frame.strideBytes());
    } else {
        // Only what the compositor (or an overlay) changed goes to the texture.
        for (const FrameArea& a : changed) {
            const SDL_Rect rect{a.x, a.yFromTop, a.width, a.height};
            // The area's first pixel within the whole frame: in a frame 100 pixels wide, x 10 and
            // yFromTop 2 give offset 210. The pitch stays that of a full frame row, so SDL steps
            // from one row of the area to the next.
            const uint32_t* first = frame.data() + static_cast<size_t>(a.yFromTop) * frame.width() + a.x;
            SDL_UpdateTexture(texture_, &rect, first, frame.strideBytes());
        }
    }
    mustShow_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The back buffer's content is undefined after a present, so even a tiny change means clearing
    // and copying the whole texture again. The texture itself keeps the areas that were not
    // uploaded.
    SDL_RenderClear(renderer_);
    // Keep the frame's aspect; bars fill the rest.
    float scale = std::min(static_cast<float>(width_) / frame.width(), static_cast<float>(height_) / frame.height());
    // A 1080 x 1920 frame in a 1920 x 1080 drawable gets scale 0.5625, the smaller ratio. It is
    // drawn 607 x 1080 at x 656, with bars left and right.
    SDL_Rect dst{0, 0, static_cast<int>(frame.width() * scale), static_cast<int>(frame.height() * scale)};
    dst.x = (width_ - dst.w) / 2;
    dst.y = (height_ - dst.h) / 2;
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    return true;
}

// True means the system accepted the request, not that a page has loaded.
bool SdlWindow::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine
