// The game window: an SDL2 window whose renderer shows the composed frame
// scaled to the window, and the SDL event pump that feeds Input and the
// application's focus. Links open through SDL_OpenURL, never a shell.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/FingerSlots.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Framebuffer;
struct FrameArea;
class Input;
class World;

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False (with the reason in error()) when no display or renderer is available.
    bool Open(const std::string& title, int width, int height);
    const std::string& error() const { return error_; }

    // Drawable size in pixels (the game's screen).
    int width() const { return width_; }
    int height() const { return height_; }

    // Handles pending events. Returns false once the window was closed.
    // Mouse positions become screen pixels with the origin bottom-left.
    bool PumpEvents(World& world, Input& input);
    // True once after the window changed size.
    bool TakeResized();
    // Uploads the changed areas of the frame and shows it. With nothing
    // changed and nothing to repair (the window uncovered, resized or
    // restored), it shows nothing and returns false: the last picture stays
    // on screen.
    bool Present(const Framebuffer& frame, const std::vector<FrameArea>& changed);

    static bool OpenUrl(const std::string& url);

private:
    Vector2 ToScreen(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    int width_ = 0, height_ = 0;
    bool resized_ = false;
    bool mustShow_ = true;  // the window lost its picture; show it whole
    bool sdlStarted_ = false;
    FingerSlots fingers_;  // SDL's finger ids as small ones
    std::string error_;
};

}  // namespace engine
