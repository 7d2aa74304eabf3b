// The command line of build/phonecase. Parsing never exits: a bad option
// yields an error text that main() prints with the usage.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace app {

// How the simulated ad networks answer (see platform/sdk/ads/AdSimulator.h).
enum class AdFill { Fill, NoFill, Fail, Unreachable };

struct Options {
    bool headless = false;
    bool automation = false;
    bool autoplay = false;
    bool autoplayFinger = false;  // the bot plays with a finger instead of the mouse
    bool noArtCache = false;      // draw the art anew, without <data dir>/cache
    bool noRenderGroups = false;  // draw render groups renderer by renderer, never as one picture
    bool frameTimes = false;  // print the median and 99th percentile frame time (headless)
    int slowestFrames = 0;    // with frameTimes, list that many of the slowest frames
    bool help = false;
    int frames = -1;  // -1: run until closed (window) or the default (headless)
    int windowWidth = 540, windowHeight = 960;
    int screenWidth = 1080, screenHeight = 1920;
    float dpi = 440;
    std::optional<engine::Rect> safeArea;
    std::string screenshot;      // PNG of the last frame
    std::string screenshotsDir;  // one PNG per autoplay stage
    std::string dataDir;
    std::string audioOut;  // WAV of the mixed audio (headless)
    std::string scene;     // start straight in this scene
    std::optional<int> caseIndex;
    bool offline = false;
    AdFill ads = AdFill::Fill;           // the primary network
    AdFill adsSecondary = AdFill::Fill;  // the secondary network (--ads P,S)
    int adsCapSeconds = 60;              // at most one interstitial or app-open advert in this many seconds; 0: none
    std::string consentRegion = "eea";   // where the simulated consent service puts the device: eea, other
    std::string consentError = "none";   // the consent step that fails: none, update, load, show
    std::string reviewError = "none";    // the review step that fails: none, request, launch, nostore
    std::string clock;                   // ISO 8601 local time to start from
    uint64_t seed = 12345;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
