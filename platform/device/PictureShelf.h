// Handing a picture the game made to the player outside the game: saved
// where the system keeps the user's pictures, or given to the system's share
// sheet. Each front end supplies what its platform has (the window saves
// into the pictures folder; the browser shares or downloads); headless runs
// and tests have neither unless they set one, and the game offers only what
// is there.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/System.h"

namespace engine {

class World;

class PictureShelf : public System {
public:
    explicit PictureShelf(World&) {}

    // What happened, in words for the screen: where the picture went, or why not.
    struct Outcome {
        bool ok = false;
        std::string message;
    };
    // The file name is the game's own choice (letters, digits, '-', '_', '.',
    // ending in ".png"); anything else is refused before a handler sees it.
    using Handler = std::function<Outcome(const std::string& fileName, std::string_view png)>;

    void SetSaver(Handler saver) { saver_ = std::move(saver); }
    void SetSharer(Handler sharer) { sharer_ = std::move(sharer); }
    bool canSave() const { return static_cast<bool>(saver_); }
    bool canShare() const { return static_cast<bool>(sharer_); }
    Outcome Save(const std::string& fileName, std::string_view png);
    Outcome Share(const std::string& fileName, std::string_view png);

    static bool IsPlainFileName(const std::string& fileName);

    // A saver into `folder` (made when missing). A file of the same name that
    // is already there is kept: the new one gets " (2)", " (3)", ... before
    // its extension.
    static Handler FolderSaver(std::filesystem::path folder);

private:
    Outcome Hand(const Handler& handler, const char* what, const std::string& fileName, std::string_view png);
    Handler saver_, sharer_;
};

// The user's pictures folder on a desktop: what `xdg-user-dir PICTURES`
// prints (run directly, no shell, with fixed arguments), else ~/Pictures.
// xdg-user-dir answers the home folder itself when no pictures folder is
// set, which counts as unset.
std::filesystem::path UserPicturesFolder();

}  // namespace engine
