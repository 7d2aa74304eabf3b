/*
 * Turns the words of an "ads" command into calls on the world's AdSimulator and answers with JSON
 * pieced together as text. AdsCommand first tries the leading word as an ad answer and then as one
 * of the fixed verbs; each branch returns, so the usage text is left for an empty command or an
 * unknown word. The helpers before it render request lists, a network's record and the advert on
 * screen as JSON fragments. Nothing is remembered here: what a command sets lives in the simulator
 * and holds for later commands.
 */
#include "platform/backend/headless/AdsCommand.h"

#include "platform/backend/headless/Json.h"
#include "platform/core/FloatParse.h"
#include "platform/core/World.h"
#include "platform/sdk/ads/AdScreen.h"
#include "platform/sdk/ads/AdSimulator.h"

namespace engine {
namespace {

using json::Fail;
using json::Ok;

// The index decides the comma, so an empty list gives "[]". The std::string around the first
// literal is needed because two plain literals cannot be joined with +.
std::string Requests(const std::vector<AdNetworkRecord::Request>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i)
        out += (i ? "," : "") + std::string("{\"format\":") + json::Quote(ToString(list[i].format)) +
               ",\"unit\":" + json::Quote(list[i].unit) + "}";
    return out + "]";
}

std::string Record(const AdNetworkRecord& r) {
    std::string inits = "[";
    for (size_t i = 0; i < r.initialisations.size(); ++i) inits += (i ? "," : "") + json::Quote(r.initialisations[i]);
    return "{\"initialisations\":" + inits + "],\"loads\":" + Requests(r.loads) + ",\"shows\":" + Requests(r.shows) +
           ",\"bannersCreated\":" + json::Number(r.bannersCreated) +
           ",\"bannersAlive\":" + json::Number(r.bannersAlive) + "}";
}

// Null becomes JSON null, so "ads showing" succeeds with no advert up, while finish, skip, close
// and click fail then.
std::string Showing(const AdScreen* s) {
    if (!s) return "null";
    return "{\"network\":" + json::Quote(s->desc().network) + ",\"format\":" + json::Quote(ToString(s->desc().format)) +
           ",\"unit\":" + json::Quote(s->desc().unit) + ",\"seconds\":" + json::Number(s->elapsed()) +
           ",\"rewarded\":" + json::Bool(s->rewarded()) + ",\"secondsLeft\":" + json::Number(s->secondsLeft()) +
           ",\"earned\":" + json::Bool(s->earned()) + ",\"closable\":" + json::Bool(s->closable()) + "}";
}

const char* kUsage =
    "ads needs fill|nofill|fail|unreachable [primary|secondary] [banner|interstitial|rewarded|appopen], "
    "mode, latency SECONDS, cap SECONDS, showing, finish, skip, close, click, call OPERATION or record "
    "[primary|secondary]";

}  // namespace

std::string AdsCommand(World& world, const std::vector<std::string>& a) {
    AdSimulator& sim = world.Service<AdSimulator>();
    if (a.empty()) return Fail(kUsage);
    const std::string& verb = a[0];

    // Answers are tried before the verbs below, so a new verb must not be spelled like one of
    // them.
    if (auto answer = ParseAdAnswer(verb)) {
        // The number of words picks the overload: "nofill" passes just the answer, "nofill
        // primary" adds the network and "nofill primary banner" the format too.
        if (a.size() == 1) {
            sim.SetAnswer(*answer);
            return Ok(json::Quote(sim.Describe()));
        }
        // Has no starting value; each path below either sets it or returns.
        AdNetworkId network;
        if (a[1] == "primary") network = AdNetworkId::Primary;
        else if (a[1] == "secondary")
            network = AdNetworkId::Secondary;
        else
            return Fail("ads " + verb + " takes primary or secondary (got '" + a[1] + "')");
        if (a.size() == 2) {
            sim.SetAnswer(network, *answer);
        } else {
            auto format = ParseAdFormat(a[2]);
            // The format is checked before anything is set, so a misspelt one leaves the simulator
            // as it was.
            if (!format) return Fail("no ad format '" + a[2] + "' (banner, interstitial, rewarded, appopen)");
            sim.SetAnswer(network, *format, *answer);
        }
        return Ok(json::Quote(sim.Describe()));
    }
    if (verb == "mode") return Ok(json::Quote(sim.Describe()));
    if (verb == "latency") {
        double s = 0;
        if (a.size() < 2) return Ok(json::Number(sim.latency));
        // The value goes into a local first, so a refused one leaves the old latency in place.
        // Both ends are allowed: 0 and 60 pass, 60.5 does not.
        if (!ParseFinite(a[1], s) || s < 0 || s > 60) return Fail("ads latency needs seconds between 0 and 60");
        sim.latency = s;
        return Ok(json::Number(s));
    }
    if (verb == "cap") {
        double s = 0;
        if (a.size() < 2) return Ok(json::Number(sim.fullScreenCapSeconds));
        if (!ParseFinite(a[1], s) || s < 0 || s > 86400)
            return Fail("ads cap needs seconds between 0 (no cap) and 86400");
        sim.fullScreenCapSeconds = s;
        return Ok(json::Number(s));
    }
    if (verb == "showing") return Ok(Showing(sim.showing()));
    if (verb == "finish" || verb == "skip" || verb == "close" || verb == "click") {
        AdScreen* s = sim.showing();
        if (!s) return Fail("no advert is showing");
        // A click returns before the step below, so the world does not advance.
        if (verb == "click") {
            s->PressLearnMore();
            return Ok();
        }
        // Only close can be refused; it then returns without stepping the world.
        if (verb == "finish") s->Finish();
        else if (verb == "skip")
            s->Skip();
        else if (!s->PressClose())
            return Fail("the advert cannot be closed yet");
        world.Step();  // the advert goes at the start of the frame
        return Ok();
    }
    if (verb == "call") {
        // An operation of the ad manager's object by name, as a scene control would call it.
        if (a.size() < 2) return Fail("ads call needs an operation name, e.g. ads call ShowRewardedAds");
        GameObject* manager = world.Find("AdsManager");
        if (!manager) return Fail("there is no active AdsManager object");
        // The first component that accepts the name ends the search, so later ones with the same
        // operation are not called.
        for (auto& c : manager->components())
            if (c->CallMessage(a[1])) return Ok();
        return Fail("the AdsManager object has no operation '" + a[1] + "'");
    }
    // Naming a network returns its record bare; otherwise both come in one object under "primary"
    // and "secondary", so the shape of the reply depends on the words.
    if (verb == "record") {
        if (a.size() >= 2 && a[1] == "primary") return Ok(Record(sim.record(AdNetworkId::Primary)));
        if (a.size() >= 2 && a[1] == "secondary") return Ok(Record(sim.record(AdNetworkId::Secondary)));
        return Ok("{\"primary\":" + Record(sim.record(AdNetworkId::Primary)) +
                  ",\"secondary\":" + Record(sim.record(AdNetworkId::Secondary)) + "}");
    }
    return Fail(kUsage);
}

}  // namespace engine
