// The secondary ad network as the game calls it: initialise with a game
// identifier and a test flag, load and show placements, one banner. The
// network calls back the listener passed with each call, on the main thread
// and on a later frame; a listener destroyed meanwhile is not called.
// SecondaryAds(world) gives the world's network (the simulator).
#pragma once
#include <memory>
#include <string>

namespace engine {

class World;

enum class ShowCompletionState { Completed, Skipped, Unknown };
const char* ToString(ShowCompletionState s);

// Error kinds as the network names them in its callbacks.
namespace secondary_errors {
inline constexpr const char* kInitNetwork = "NETWORK_UNREACHABLE";
inline constexpr const char* kInitInvalidGameId = "INVALID_GAME_ID";
inline constexpr const char* kNoFill = "NO_FILL";
inline constexpr const char* kNotInitialized = "NOT_INITIALIZED";
inline constexpr const char* kNotReady = "NOT_READY";
inline constexpr const char* kShowFailed = "SHOW_FAILED";
inline constexpr const char* kNoConnection = "NO_CONNECTION";
}  // namespace secondary_errors

// What every listener carries: the network calls it only while it lives.
class SecondaryListenerBase {
public:
    SecondaryListenerBase() = default;
    SecondaryListenerBase(const SecondaryListenerBase&) {}
    SecondaryListenerBase& operator=(const SecondaryListenerBase&) { return *this; }
    virtual ~SecondaryListenerBase() = default;
    std::weak_ptr<void> listenerAlive() const { return alive_; }

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

class SecondaryInitializationListener : public virtual SecondaryListenerBase {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& errorKind, const std::string& message) = 0;
};

class SecondaryLoadListener : public virtual SecondaryListenerBase {
public:
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, const std::string& errorKind,
                                  const std::string& message) = 0;
};

class SecondaryShowListener : public virtual SecondaryListenerBase {
public:
    virtual void OnShowFailure(const std::string& placementId, const std::string& errorKind,
                               const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

enum class SecondaryBannerPosition { TopCenter, BottomCenter };

class SecondaryAdNetwork {
public:
    virtual ~SecondaryAdNetwork() = default;
    virtual bool isSupported() const = 0;
    virtual bool isInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, SecondaryInitializationListener* listener) = 0;
    virtual void Load(const std::string& placementId, SecondaryLoadListener* listener) = 0;
    // listener may be null: nothing is told about the showing.
    virtual void Show(const std::string& placementId, SecondaryShowListener* listener) = 0;
    // A loaded placement that a Show would put on screen now.
    virtual bool IsReady(const std::string& placementId) const = 0;

    virtual void SetBannerPosition(SecondaryBannerPosition position) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    virtual void HideBanner() = 0;
    virtual bool bannerLoaded() const = 0;
};

SecondaryAdNetwork& SecondaryAds(World& world);

}  // namespace engine
