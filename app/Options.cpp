/*
 * Reads the command line into an Options value, or into an error text at the first argument it
 * cannot accept. ParseOptions() walks the arguments once, taking values through one helper and
 * checking each with the small parsers above it. Rules that join several options wait until the
 * walk is over, so the order of arguments does not matter to them. Usage() gives the help text.
 */
#include "app/Options.h"

#include <charconv>
#include <sstream>

#include "content/art/ArtCounts.h"
#include "platform/device/DateTime.h"
#include "platform/sdk/consent/ConsentSimulator.h"
#include "platform/sdk/review/ReviewSimulator.h"

namespace app {
namespace {

// Accepts a number only when it fills the whole string: "12x", "", " 12" and "+12" all fail, and
// so does a value too large for long long. On failure out may still have been written, as "12x"
// stores 12, so callers must test the result first.
bool ParseInt(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseSize(const std::string& s, int& w, int& h) {
    // Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because
    // "960x2" is not a number.
    auto x = s.find('x');
    long long a, b;
    if (x == std::string::npos || !ParseInt(s.substr(0, x), a) || !ParseInt(s.substr(x + 1), b)) return false;
    // The limits are tested on the wide values, before the narrowing casts. w and h are written
    // only after both pass, so a refused size leaves the defaults as they were.
    if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

bool ParseRect(const std::string& s, engine::Rect& r) {
    std::vector<long long> v;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, ',')) {
        long long n;
        // An empty part, as in "0,,5,5", fails in ParseInt(). A zero width or height passes here
        // and is refused later by FitsScreen().
        if (!ParseInt(part, n) || n < 0) return false;
        v.push_back(n);
    }
    if (v.size() != 4) return false;
    r = {float(v[0]), float(v[1]), float(v[2]), float(v[3])};
    return true;
}

// A safe area of at least one pixel, inside the screen the run starts with
// (the window's size, or the headless screen).
bool FitsScreen(const engine::Rect& r, int width, int height) {
    // On a 1080x1920 screen, 0,80,1080,1760 ends at 1840 and fits; starting at 200 it would end at
    // 1960 and not fit. The left and top edges need no test because ParseRect() refuses negative
    // numbers.
    return r.width >= 1 && r.height >= 1 && r.x + r.width <= float(width) && r.y + r.height <= float(height);
}

// The match is exact and in lower case; an empty word gives nullopt.
std::optional<AdFill> ParseAdFill(const std::string& s) {
    if (s == "fill") return AdFill::Fill;
    if (s == "nofill") return AdFill::NoFill;
    if (s == "fail") return AdFill::Fail;
    if (s == "unreachable") return AdFill::Unreachable;
    return std::nullopt;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    // Returns a copy of the result with the error set. The options read so far stay in it, so a
    // caller has to look at the error before using them.
    auto fail = [&](const std::string& msg) {
        result.error = msg;
        return result;
    };
    // Kept as typed for the message of the check after the loop.
    std::string safeAreaText;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits "--name=value" at the first '=', so "--data-dir=a=b" gives the value "a=b". An
        // argument without the leading dashes is left whole.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Supplies the option's value, either from the inline form or from the next argument. The
        // second way moves i forward, so each option calls it once, and before it looks at value.
        // The next argument is taken even if it begins with a dash: "--frames -5" is refused by
        // the range test, not as a missing value.
        auto needValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        long long n = 0;
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--headless")
            o.headless = true;
        else if (arg == "--automation")
            o.automation = true;
        else if (arg == "--autoplay")
            o.autoplay = true;
        else if (arg == "--finger")
            o.autoplayFinger = true;
        else if (arg == "--frame-times")
            o.frameTimes = true;
        else if (arg == "--offline")
            o.offline = true;
        else if (arg == "--no-art-cache")
            o.noArtCache = true;
        else if (arg == "--no-render-groups")
            o.noRenderGroups = true;
        else if (arg == "--slowest-frames") {
            // The order of these tests matters, here and below: needValue() fills value,
            // ParseInt() fills n, and only then does the range mean anything.
            if (!needValue() || !ParseInt(value, n) || n < 1 || n > 100000)
                return fail("--slowest-frames needs a count of frames, e.g. --slowest-frames 50");
            // The list is printed as part of the frame time report, so asking for it turns timing
            // on as well.
            o.frameTimes = true;
            o.slowestFrames = n;
        } else if (arg == "--frames") {
            // Negative counts are refused because the headless run reads a negative o.frames as
            // "not given". 0 is allowed.
            if (!needValue() || !ParseInt(value, n) || n < 0 || n > 100000000)
                return fail("--frames needs a count of frames, e.g. --frames 120");
            o.frames = static_cast<int>(n);
        } else if (arg == "--size") {
            // The window and the headless screen keep separate sizes, so giving both --size and
            // --screen is no conflict.
            if (!needValue() || !ParseSize(value, o.windowWidth, o.windowHeight))
                return fail("--size needs WIDTHxHEIGHT, e.g. --size 540x960");
        } else if (arg == "--screen") {
            if (!needValue() || !ParseSize(value, o.screenWidth, o.screenHeight))
                return fail("--screen needs WIDTHxHEIGHT, e.g. --screen 1080x1920");
        } else if (arg == "--dpi") {
            if (!needValue() || !ParseInt(value, n) || n < 50 || n > 2000)
                return fail("--dpi needs a density between 50 and 2000");
            o.dpi = static_cast<float>(n);
        } else if (arg == "--safe-area") {
            engine::Rect r;
            if (!needValue() || !ParseRect(value, r))
                return fail("--safe-area needs X,Y,W,H in pixels, e.g. --safe-area 0,80,1080,1760");
            // Whether it fits is decided after the loop, since --headless, --size or --screen may
            // still follow.
            o.safeArea = r;
            safeAreaText = value;
        } else if (arg == "--screenshot") {
            // An empty name is refused because an empty o.screenshot means no picture was asked
            // for; --audio-out follows the same rule.
            if (!needValue() || value.empty()) return fail("--screenshot needs a file name");
            o.screenshot = value;
        } else if (arg == "--screenshots") {
            if (!needValue() || value.empty()) return fail("--screenshots needs a directory");
            o.screenshotsDir = value;
        } else if (arg == "--data-dir") {
            // An empty directory would otherwise be taken by MakeGame() as a request for the
            // default one.
            if (!needValue() || value.empty()) return fail("--data-dir needs a directory");
            o.dataDir = value;
        } else if (arg == "--audio-out") {
            if (!needValue() || value.empty()) return fail("--audio-out needs a file name");
            o.audioOut = value;
        } else if (arg == "--scene") {
            if (!needValue() || value.empty()) return fail("--scene needs a scene name");
            o.scene = value;
        } else if (arg == "--case") {
            // A rough bound that keeps the cast in range. A number within it that the game has no
            // case for is refused when the game starts.
            if (!needValue() || !ParseInt(value, n) || n < 0 || n > 1000) return fail("--case needs a case number");
            o.caseIndex = static_cast<int>(n);
        } else if (arg == "--ads-cap") {
            if (!needValue() || !ParseInt(value, n) || n < 0 || n > 86400)
                return fail("--ads-cap needs a number of seconds from 0 (no cap) to 86400, e.g. --ads-cap 60");
            o.adsCapSeconds = static_cast<int>(n);
        } else if (arg == "--ads") {
            const char* help = "--ads needs fill, nofill, fail or unreachable, or PRIMARY,SECONDARY (e.g. nofill,fill)";
            if (!needValue()) return fail(help);
            auto comma = value.find(',');
            // Without a comma substr() takes the whole value and both networks get the same
            // answer: "nofill" sets both, "nofill,fill" sets them apart. "fill," is refused
            // because its second word is empty.
            std::string first = value.substr(0, comma);
            std::string second = comma == std::string::npos ? first : value.substr(comma + 1);
            auto a = ParseAdFill(first), b = ParseAdFill(second);
            if (!a || !b) return fail(std::string(help) + " (got '" + value + "')");
            o.ads = *a;
            o.adsSecondary = *b;
        } else if (arg == "--consent") {
            // Parsed only as a check; the text itself is stored and MakeGame() parses it again.
            // The consent error, review error and clock options work the same way.
            if (!needValue() || !engine::ParseConsentGeography(value)) return fail("--consent needs eea or other");
            o.consentRegion = value;
        } else if (arg == "--consent-error") {
            if (!needValue() || !engine::ParseConsentFailure(value))
                return fail("--consent-error needs none, update, load or show");
            o.consentError = value;
        } else if (arg == "--review-error") {
            if (!needValue() || !engine::ParseReviewFailure(value))
                return fail("--review-error needs none, request, launch or nostore");
            o.reviewError = value;
        } else if (arg == "--clock") {
            if (!needValue() || value.empty()) return fail("--clock needs a local time like 2026-12-23T10:00:00");
            if (!engine::DateTime::Parse(value))
                return fail("--clock needs a local time like 2026-12-23T10:00:00 (got '" + value + "')");
            o.clock = value;
        } else if (arg == "--seed") {
            if (!needValue() || !ParseInt(value, n) || n < 0) return fail("--seed needs a non-negative number");
            o.seed = static_cast<uint64_t>(n);
        } else {
            // Quotes args[i] and not arg, so an inline value shows in the message too. No value
            // was taken on this path, so i still points at the unknown argument.
            return fail("unknown option '" + args[i] + "'");
        }
    }
    // Measured against the screen the chosen mode starts with: with --headless that is --screen,
    // otherwise --size.
    if (o.safeArea && !FitsScreen(*o.safeArea, o.headless ? o.screenWidth : o.windowWidth,
                                  o.headless ? o.screenHeight : o.windowHeight))
        return fail("--safe-area " + safeAreaText + " does not fit the " +
                    std::to_string(o.headless ? o.screenWidth : o.windowWidth) + "x" +
                    std::to_string(o.headless ? o.screenHeight : o.windowHeight) + " screen");
    if (o.automation && !o.headless) return fail("--automation runs only with --headless");
    if (o.autoplay && !o.headless) return fail("--autoplay runs only with --headless");
    // Automation counts too, because its own autoplay command is played by the same bot.
    if (o.autoplayFinger && !o.autoplay && !o.automation) return fail("--finger is for --autoplay or --automation");
    return result;
}

// The text is two raw strings with the highest case number joined between them, so it follows
// kCaseCount. The bracket that closes "(0 to N)" is the first character of the second string.
std::string Usage() {
    return R"(usage: phonecase [options]
  Window (default):
    --size WxH            window size in pixels (default 540x960)
  Headless:
    --headless            run without a display
    --screen WxH          screen size (default 1080x1920)
    --dpi N               screen density (default 440)
    --safe-area X,Y,W,H   safe area in pixels (default: the whole screen)
    --screenshot FILE     write a PNG of the last frame
    --screenshots DIR     write a PNG after each autoplay stage
    --autoplay            a bot plays one whole decoration
    --finger              the bot (--autoplay, or automation's autoplay) plays by touch alone
    --frame-times         print the median and 99th percentile frame time at the end
    --slowest-frames N    also list the N slowest frames, each with its scene and the log line before it
    --no-art-cache        draw every picture anew, neither reading nor writing <data dir>/cache
    --no-render-groups    draw the case renderer by renderer, never as one picture (to compare the two)
    --automation          read commands on stdin, answer JSON lines (docs/automation.md)
    --audio-out FILE      write the mixed sound to a WAV file
  Both:
    --frames N            quit after N frames
    --scene NAME          start in this scene (e.g. GamePlayScene)
    --case N              the case to decorate (0 to )" +
           std::to_string(content::kCaseCount - 1) + R"() with --scene GamePlayScene
    --data-dir DIR        where preferences are kept (one game at a time: a second
                          one on the same directory exits with code 3)
    --offline             start with no internet (F2 toggles it in the window)
    --ads MODE            how the simulated ad networks answer: fill, nofill, fail or
                          unreachable; PRIMARY,SECONDARY sets them apart (F3 cycles it)
    --ads-cap SECONDS     at most one interstitial or app-open advert per SECONDS of real
                          time (default 60; 0: no cap); rewarded adverts are never capped
    --consent eea|other   where the simulated consent service puts the device (default eea: the form is asked)
    --consent-error none|update|load|show  a consent step that fails
    --review-error none|request|launch|nostore  a review step that fails
    --clock ISO8601       local date and time to start from
    --seed N              random seed
)";
}

}  // namespace app
