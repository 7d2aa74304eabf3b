/*
 * Passes PNG bytes to whichever save or share handler is set and returns its outcome. Save and
 * Share both go through Hand, which refuses a missing handler or an unsuitable file name before
 * any handler runs. FolderSaver builds a handler that writes into a folder under an unused name,
 * and UserPicturesFolder finds the user's picture folder by running xdg-user-dir, with a fallback
 * under HOME.
 */
#include "platform/device/PictureShelf.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;
#endif

namespace engine {

bool PictureShelf::IsPlainFileName(const std::string& name) {
    // Five characters is the shortest name with something before ".png". The suffix test is
    // case-sensitive, so ".PNG" is refused.
    if (name.size() < 5 || name.size() > 100 || name.front() == '.' || !name.ends_with(".png")) return false;
    for (char ch : name) {
        // Slashes do not pass, so the path FolderSaver joins stays directly inside its folder.
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                           ch == '-' || ch == '_' || ch == '.';
        if (!plain) return false;
    }
    return true;
}

PictureShelf::Outcome PictureShelf::Hand(const Handler& handler, const char* what, const std::string& fileName,
                                         std::string_view png) {
    if (!handler) return {false, std::string(what) + " is not available here"};
    if (!IsPlainFileName(fileName)) {
        Log::Error("PictureShelf: refused a file name that is not plain letters, digits, dashes and dots");
        return {false, "The picture has no usable file name"};
    }
    return handler(fileName, png);
}

PictureShelf::Outcome PictureShelf::Save(const std::string& fileName, std::string_view png) {
    return Hand(saver_, "Saving", fileName, png);
}

PictureShelf::Outcome PictureShelf::Share(const std::string& fileName, std::string_view png) {
    return Hand(sharer_, "Sharing", fileName, png);
}

PictureShelf::Handler PictureShelf::FolderSaver(std::filesystem::path folder) {
    // The handler owns its copy of the folder, so it can outlive the caller's path.
    return [folder = std::move(folder)](const std::string& fileName, std::string_view png) -> Outcome {
        const std::filesystem::path wanted = folder / fileName;
        std::filesystem::path target = wanted;
        std::error_code ec;
        // Each candidate is built from wanted, not from the last target, so a taken "shot.png"
        // leads to "shot (2).png" and then "shot (3).png". An error from exists counts as not
        // existing and ends the search.
        for (int n = 2; std::filesystem::exists(target, ec) && n < 1000; ++n)
            target = folder / (wanted.stem().string() + " (" + std::to_string(n) + ")" + wanted.extension().string());
        std::string error;
        if (!AtomicFile::Write(target, png, error)) {
            Log::Error("PictureShelf: could not save '" + target.string() + "': " + error);
            return {false, "Could not save the picture: " + error};
        }
        Log::Info("PictureShelf: saved '" + target.string() + "'");
        return {true, "Saved to " + target.string()};
    };
}

namespace {

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path();
}

#if !defined(__EMSCRIPTEN__)
// The first line xdg-user-dir prints, or nothing when it is missing, fails
// or takes longer than two seconds.
std::string AskXdgUserDir() {
    int out[2];
    // With O_CLOEXEC the child loses both pipe ends on exec; only the copy that adddup2 places on
    // its standard output stays open.
    if (pipe2(out, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = "xdg-user-dir";
    char which[] = "PICTURES";
    char* argv[] = {program, which, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end, or read would never report end of file after the child
    // exits.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    std::string text;
    // One deadline covers the whole exchange: each poll gets only the time left, so output that
    // trickles in cannot extend it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        pollfd p{out[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            kill(pid, SIGKILL);
            text.clear();
            break;
        }
        char chunk[512];
        const ssize_t n = read(out[0], chunk, sizeof chunk);
        if (n <= 0) break;
        text.append(chunk, static_cast<size_t>(n));
        if (text.size() > 4096) {
            kill(pid, SIGKILL);
            text.clear();
            break;
        }
    }
    close(out[0]);
    int status = 0;
    // Reaps the child on every path after a successful spawn, including after a kill. A killed
    // child did not exit normally, so it also yields nothing.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return text.substr(0, text.find('\n'));
}
#endif

}  // namespace

std::filesystem::path UserPicturesFolder() {
    const std::filesystem::path home = Home();
#if !defined(__EMSCRIPTEN__)
    const std::filesystem::path answer = AskXdgUserDir();
    std::error_code ec;
    // xdg-user-dir prints the home folder itself when no picture folder is configured, so that
    // answer is passed over. An empty answer is not absolute and falls through as well.
    if (answer.is_absolute() && !std::filesystem::equivalent(answer, home, ec)) return answer;
#endif
    // Without HOME the result is relative to the working directory.
    return home.empty() ? std::filesystem::path("Pictures") : home / "Pictures";
}

}  // namespace engine
