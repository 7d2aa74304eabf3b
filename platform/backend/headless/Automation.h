// The automation interface: one command per line in, one JSON line out per
// command. It drives and inspects a running game (headless) for tests, demos
// and bots. Errors are answers ({"ok":false,"error":"..."}), never a crash.
// The command list is in docs/automation.md.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace engine {

class World;
class GameObject;

class Automation {
public:
    // What the front end provides for the commands that reach beyond the
    // engine.
    struct Hooks {
        // Plays one whole decoration with the bot; answers with the JSON
        // value that describes how it went.
        // `buy`: the bot also buys a coin-locked colour when it can pay.
        std::function<std::string(bool buy)> playDecoration;
    };

    Automation(World& world, Hooks hooks);
    ~Automation();
    Automation(const Automation&) = delete;
    Automation& operator=(const Automation&) = delete;

    // Runs one command line and returns its JSON answer (no newline).
    std::string Execute(const std::string& line);
    bool quitRequested() const { return quit_; }

    // Screen point of an object: the centre of a UI rect, or the camera's
    // view of a world object. False when it has neither.
    bool ScreenPointOf(GameObject& o, Vector2& out) const;

private:
    using Args = std::vector<std::string>;
    std::string Dispatch(const std::string& verb, const Args& args);
    GameObject* Resolve(const std::string& path, std::string& error) const;
    void Press(Vector2 screen);
    // Reads `count` screen points (X Y pairs) from a[first]; with `world`
    // they are world units. False with `error` set on bad numbers.
    bool PointArgs(const Args& a, size_t first, int count, bool world, Vector2* out, std::string& error) const;
    // A finger goes down at `from`, moves to `to` in `moves` frames and lifts.
    void Swipe(Vector2 from, Vector2 to, int moves);

    World& world_;
    Hooks hooks_;
    LogCapture log_;
    size_t logRead_ = 0;
    bool quit_ = false;
};

}  // namespace engine
