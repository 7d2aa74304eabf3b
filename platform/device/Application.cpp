/*
 * Keeps the application state that the game reads and passes changes on: focus and pause go to the
 * World as events, links go to the opener. The window's focus and the cover are two flags that
 * combine into one effective focus, and an event goes out when that combination changes, not when
 * a single flag does. Quit requests and reachability are just stored for others to read.
 */
#include "platform/device/Application.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

const char* ToString(NetworkReachability r) {
    switch (r) {
        case NetworkReachability::NotReachable: return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

Application::Application(World& world) : world_(world) {}

void Application::Quit() {
    if (!quitRequested_) Log::Info("Application.Quit requested");
    quitRequested_ = true;
}

bool Application::IsOpenableUrl(const std::string& url) {
    // Control characters and blanks never belong in a link and could confuse
    // whatever the system hands it to.
    if (url.empty() || std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return false;
    auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        // A host must follow "//".
        return rest.size() > 2 && rest.compare(0, 2, "//") == 0 && rest[2] != '/';
    }
    if (scheme == "market") return !rest.empty();
    return false;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Application.OpenURL: refused \"" + url + "\" (only http, https and market links are opened)");
        return false;
    }
    // Recorded before the opener runs, so openedUrls() also holds links that the system then
    // failed to open.
    openedUrls_.push_back(url);
    if (!opener_) {
        Log::Info("Application.OpenURL: " + url);
        return true;
    }
    if (!opener_(url)) {
        Log::Warning("Application.OpenURL: the system could not open " + url);
        return false;
    }
    return true;
}

void Application::SetInternetReachability(NetworkReachability r) { reachability_ = r; }

void Application::SetFocus(bool focused) {
    if (focused == focused_) return;
    // While covered, a change of window focus is stored but leaves isFocused() false, so nothing
    // is sent; SetCovered(false) then reports the focus.
    bool before = isFocused();
    focused_ = focused;
    if (isFocused() != before) world_.SendApplicationFocus(isFocused());
}

void Application::SetCovered(bool covered) {
    if (covered == covered_) return;
    bool before = isFocused();
    covered_ = covered;
    if (isFocused() != before) world_.SendApplicationFocus(isFocused());
}

void Application::SetPause(bool paused) {
    if (paused == paused_) return;
    // Stored before the event goes out, so a handler that reads isPaused() sees the new value.
    paused_ = paused;
    world_.SendApplicationPause(paused);
}

}  // namespace engine
