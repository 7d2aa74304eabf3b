// The application as the game sees it: identity, quitting, links, internet
// reachability, focus and pause. The front end fills in the identity from
// content data, supplies the link opener and ends its loop on a quit request;
// headless runs and tests set the rest by hand.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/System.h"

namespace engine {

class World;

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

const char* ToString(NetworkReachability r);

class Application : public System {
public:
    explicit Application(World& world);

    // --- Identity (set by the front end)
    std::string identifier;    // the store's package name
    std::string platformName;  // the runtime platform's name
    bool isEditor = false;     // a development build with simulated devices

    // --- Quit: recorded here; the front end ends the loop.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // --- Links. Only http, https and market links are opened; anything else
    // is refused with a warning. Without an opener (headless) the link is only
    // recorded. The opener returns false when the system could not open it.
    using UrlOpener = std::function<bool(const std::string& url)>;
    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
    bool OpenURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    static bool IsOpenableUrl(const std::string& url);

    // --- Internet reachability
    NetworkReachability internetReachability() const { return reachability_; }
    void SetInternetReachability(NetworkReachability r);
    bool isOnline() const { return reachability_ != NetworkReachability::NotReachable; }

    // --- Focus and pause: a change is delivered at once to every active
    // component (OnApplicationFocus / OnApplicationPause); setting the same
    // value again delivers nothing.
    void SetFocus(bool focused);
    bool isFocused() const { return focused_ && !covered_; }
    // An outside service's full-screen view (an advert) covers the game: the
    // game has no focus while covered, whatever the window says, and gets it
    // back when the cover goes if the window still has it.
    void SetCovered(bool covered);
    bool isCovered() const { return covered_; }
    void SetPause(bool paused);
    bool isPaused() const { return paused_; }

private:
    World& world_;
    bool quitRequested_ = false;
    UrlOpener opener_;
    std::vector<std::string> openedUrls_;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool focused_ = true;
    bool covered_ = false;
    bool paused_ = false;
};

}  // namespace engine
