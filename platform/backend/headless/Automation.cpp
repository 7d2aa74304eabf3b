/*
 * Runs text commands against a World and answers each with a line of JSON. Execute trims and
 * splits the line, and Dispatch compares the first word with one verb after another; the first
 * match returns the reply. Some verbs only read the world or change a setting, some hand over
 * input and leave the stepping to a later command, and others (press, tap, swipe, load) step the
 * world themselves before replying. Between commands the object keeps little of its own: how far
 * the log has been read and whether quit was asked.
 */
#include "platform/backend/headless/Automation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "platform/backend/headless/AdsCommand.h"
#include "platform/backend/headless/FieldReader.h"
#include "platform/backend/headless/Json.h"
#include "platform/core/FloatParse.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/consent/ConsentSimulator.h"
#include "platform/sdk/review/ReviewSimulator.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

using json::Fail;
using json::Ok;

// Splits on spaces; "double quotes" keep spaces inside one argument.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> out;
    std::string cur;
    // any tells an empty argument from none at all: "" in quotes yields an empty word, while a run
    // of spaces yields nothing.
    bool quoted = false, any = false;
    for (char c : line) {
        // Quotes are dropped and may open in mid-word, so a"b c"d is the one argument ab cd. There
        // is no escape, so an argument cannot contain a quote.
        if (c == '"') {
            quoted = !quoted;
            any = true;
            continue;
        }
        if (c == ' ' && !quoted) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
            continue;
        }
        cur += c;
        any = true;
    }
    // The last word has no space after it to push it out. An unclosed quote simply runs to the end
    // of the line.
    if (any) out.push_back(cur);
    return out;
}

bool ToDouble(const std::string& s, double& v) { return ParseFinite(s, v); }

// Far beyond any screen, and well inside a float.
constexpr double kMaxCoordinate = 1e6;
// The limit holds for both signs and includes the bound: -1000000 passes, 1000001 does not.
bool ToCoordinate(const std::string& s, double& v) { return ToDouble(s, v) && std::fabs(v) <= kMaxCoordinate; }
// Finger ids as a phone reports them: small, and reused once lifted.
constexpr long long kMaxFinger = 31;
// Moves in a swipe that names no count. The touch-down and the lift take a frame each on top, so
// such a swipe steps 22 frames.
constexpr int kSwipeFrames = 20;

// The whole text must be the number: "12x" parses as 12 but stops at the x and is refused, as are
// an empty string and "+5". v may have been written even then, so use it only after true.
bool ToInt(const std::string& s, long long& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

Automation::Automation(World& world, Hooks hooks) : world_(world), hooks_(std::move(hooks)) {}
Automation::~Automation() = default;

std::string Automation::Execute(const std::string& line) {
    // A line from a CRLF writer reads like any other.
    std::string_view text = line;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    Args words = Split(text);
    if (words.empty()) return Fail("empty command");
    // A copy, not a reference: the erase below moves the next word into the front slot.
    std::string verb = words.front();
    words.erase(words.begin());
    return Dispatch(verb, words);
}

// Tries the text as a path first and as a plain object name second. On null, error holds the full
// message for the reply; on success it is left alone.
GameObject* Automation::Resolve(const std::string& path, std::string& error) const {
    GameObject* o = world_.FindByPath(path, true);
    if (!o) o = world_.Find(path);
    if (!o) error = "no object at '" + path + "'";
    return o;
}

// For a RectTransform the point is midway between opposite corners: (100, 50) and (300, 150) give
// (200, 100), taken as screen coordinates with no camera. Anything else is projected through the
// main camera, and without one the result is false.
bool Automation::ScreenPointOf(GameObject& o, Vector2& out) const {
    if (auto* rect = dynamic_cast<RectTransform*>(&o.transform())) {
        auto c = rect->GetWorldCorners();
        out = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        return true;
    }
    Camera* cam = Camera::main(world_);
    if (!cam) return false;
    Vector3 s = cam->WorldToScreenPoint(o.transform().position());
    out = {s.x, s.y};
    return true;
}

// Reads count pairs of X Y starting at a[first], so out must have room for count points. After
// false, out may be partly filled, and error is only a tail that the caller appends to its own
// usage sentence.
bool Automation::PointArgs(const Args& a, size_t first, int count, bool world, Vector2* out,
                           std::string& error) const {
    Camera* cam = world ? Camera::main(world_) : nullptr;
    for (int i = 0; i < count; ++i) {
        const size_t at = first + 2 * static_cast<size_t>(i);
        double x, y;
        // The size test comes first and keeps both indexes in range. For the second point of a
        // swipe, at is 2, so four words are needed.
        if (a.size() < at + 2 || !ToCoordinate(a[at], x) || !ToCoordinate(a[at + 1], y)) {
            error = ", numbers within a million";
            return false;
        }
        out[i] = {float(x), float(y)};
        if (!world) continue;
        if (!cam) {
            error = " (no main camera for world coordinates)";
            return false;
        }
        // World points are taken on the plane z = 0, and out ends up holding screen coordinates
        // whichever kind was given.
        Vector3 s = cam->WorldToScreenPoint({out[i].x, out[i].y, 0});
        out[i] = {s.x, s.y};
    }
    return true;
}

// Touches down, moves in equal parts and lifts, with a step after each so that every phase gets a
// frame of its own. With moves at 0 the loop, and its division, is skipped, which makes a tap of
// two frames.
void Automation::Swipe(Vector2 from, Vector2 to, int moves) {
    Input& input = world_.Service<Input>();
    // A finger of its own: the lowest id not on the screen.
    int finger = 0;
    // With fingers 0 and 1 held by touch commands this ends at 2, so a swipe does not disturb
    // them.
    while (std::any_of(input.touches().begin(), input.touches().end(),
                       [finger](const Touch& t) { return t.fingerId == finger; }))
        ++finger;
    input.PushTouch(finger, TouchPhase::Began, from);
    world_.Step();
    for (int i = 1; i <= moves; ++i) {
        // From x 0 to 100 in 4 moves gives 25, 50, 75 and 100: the last move already reaches the
        // end, where the finger then lifts. The cast keeps the fraction from being cut to 0 by
        // integer division.
        input.PushTouch(finger, TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / moves));
        world_.Step();
    }
    input.PushTouch(finger, TouchPhase::Ended, to);
    world_.Step();
}

// Uses mouse button 0 where Swipe uses a finger. The step between down and up puts them in
// different frames.
void Automation::Press(Vector2 screen) {
    Input& input = world_.Service<Input>();
    input.PushMouseButton(0, true, screen);
    world_.Step();
    input.PushMouseButton(0, false, screen);
    world_.Step();
}

std::string Automation::Dispatch(const std::string& verb, const Args& a) {
    // Must be asked before a word is indexed; most branches rely on || stopping at it.
    auto need = [&](size_t n) { return a.size() >= n; };
    std::string err;

    if (verb == "step") {
        long long n = 1;
        // No argument means one frame, and 0 just reports the frame count. The upper limit also
        // makes the cast to int below lossless.
        if (!a.empty() && (!ToInt(a[0], n) || n < 0 || n > 1000000)) return Fail("step needs a frame count");
        world_.Step(static_cast<int>(n));
        return Ok(json::Number(static_cast<double>(world_.time().frameCount)));
    }
    if (verb == "seconds") {
        double s;
        if (!need(1) || !ToDouble(a[0], s) || s < 0 || s > 36000) return Fail("seconds needs a duration");
        world_.StepSeconds(s);
        return Ok(json::Number(static_cast<double>(world_.time().frameCount)));
    }
    // Does not step the world, so a script follows these with "step". The reply is the screen
    // point, which for "world" input is the converted one.
    if (verb == "down" || verb == "move" || verb == "up") {
        Vector2 p;
        const bool world = a.size() >= 3 && a[2] == "world";
        if (!PointArgs(a, 0, 1, world, &p, err)) return Fail(verb + " needs X Y" + err);
        Input& input = world_.Service<Input>();
        if (verb == "move") input.PushMouseMove(p);
        else
            input.PushMouseButton(0, verb == "down", p);
        return Ok(json::Vec(p));
    }
    if (verb == "touch") {
        // touch down|move|up|cancel FINGER X Y [world]
        static const std::pair<const char*, TouchPhase> phases[] = {{"down", TouchPhase::Began},
                                                                    {"move", TouchPhase::Moved},
                                                                    {"up", TouchPhase::Ended},
                                                                    {"cancel", TouchPhase::Canceled}};
        // The lambda checks need(1) itself because the search runs even when no words were given.
        const auto phase = std::find_if(std::begin(phases), std::end(phases),
                                        [&](const auto& x) { return need(1) && a[0] == x.first; });
        long long finger = -1;
        // A failed search returns here, so phase is dereferenced below only when it points at an
        // entry.
        if (phase == std::end(phases) || !need(2) || !ToInt(a[1], finger) || finger < 0 || finger > kMaxFinger)
            return Fail("touch needs down, move, up or cancel, then a finger 0.." + std::to_string(kMaxFinger) +
                        " and X Y");
        Vector2 p;
        const bool world = a.size() >= 5 && a[4] == "world";
        if (!PointArgs(a, 2, 1, world, &p, err)) return Fail("touch needs X Y after the finger" + err);
        world_.Service<Input>().PushTouch(static_cast<int>(finger), phase->second, p);
        return Ok(json::Vec(p));
    }
    // A tap with a single word names an object; with more words it falls to the coordinate form
    // below, so this branch has to come first.
    if (verb == "press" || (verb == "tap" && a.size() == 1)) {
        if (!need(1)) return Fail("press needs an object path");
        GameObject* o = Resolve(a[0], err);
        if (!o) return Fail(err);
        // Only activity is checked. The press goes to a screen point, not to the object itself, so
        // whatever lies there for the game gets it.
        if (!o->activeInHierarchy()) return Fail("'" + a[0] + "' is not active");
        Vector2 p;
        if (!ScreenPointOf(*o, p)) return Fail("'" + a[0] + "' has no place on screen");
        if (verb == "tap") Swipe(p, p, 0);
        else
            Press(p);
        return Ok(json::Vec(p));
    }
    if (verb == "tap") {
        // tap X Y [world]
        Vector2 p;
        const bool world = a.size() >= 3 && a[2] == "world";
        if (!PointArgs(a, 0, 1, world, &p, err)) return Fail("tap needs an object path or X Y" + err);
        Swipe(p, p, 0);
        return Ok(json::Vec(p));
    }
    if (verb == "swipe") {
        // swipe X1 Y1 X2 Y2 [FRAMES] [world]
        Vector2 p[2];
        // The frame count is optional, so "world" is looked for at the end and not at a fixed
        // place.
        const bool world = !a.empty() && a.back() == "world";
        if (!PointArgs(a, 0, 2, world, p, err)) return Fail("swipe needs X1 Y1 X2 Y2" + err);
        long long frames = kSwipeFrames;
        // The fifth word may be the count or "world": "0 0 100 0 world" keeps the default, "0 0
        // 100 0 40 world" moves for 40 frames.
        if (a.size() >= 5 && a[4] != "world" && (!ToInt(a[4], frames) || frames < 1 || frames > 3600))
            return Fail("swipe needs a frame count of 1 to 3600 after the points");
        Swipe(p[0], p[1], static_cast<int>(frames));
        return Ok("[" + json::Vec(p[0]) + "," + json::Vec(p[1]) + "]");
    }
    if (verb == "active" || verb == "position" || verb == "localPosition" || verb == "scale" || verb == "rotation" ||
        verb == "children" || verb == "exists") {
        if (!need(1)) return Fail(verb + " needs an object path");
        GameObject* o = Resolve(a[0], err);
        // Answered before the null check, so that a missing object is a plain false and not a
        // failure.
        if (verb == "exists") return Ok(json::Bool(o != nullptr));
        if (!o) return Fail(err);
        Transform& t = o->transform();
        if (verb == "active") return Ok(json::Bool(o->activeInHierarchy()));
        if (verb == "position") return Ok(json::Vec(t.position()));
        if (verb == "localPosition") return Ok(json::Vec(t.localPosition()));
        if (verb == "scale") return Ok(json::Vec(t.localScale()));
        if (verb == "rotation") return Ok(json::Number(t.rotation()));
        std::string list = "[";
        for (int i = 0; i < t.childCount(); ++i)
            list += (i ? "," : "") + json::Quote(t.children()[i]->gameObject().name());
        return Ok(list + "]");
    }
    if (verb == "text" || verb == "sprite" || verb == "color") {
        // The first component that lists a field of that name.
        if (!need(1)) return Fail(verb + " needs an object path");
        GameObject* o = Resolve(a[0], err);
        if (!o) return Fail(err);
        // The verb itself is the field name, and components without such a field are passed over.
        for (auto& c : o->components())
            if (auto v = ReadFieldJson(*c, verb)) return Ok(*v);
        return Fail("'" + a[0] + "' has nothing with a " + verb);
    }
    if (verb == "field") {
        // field PATH Type.name
        if (!need(2)) return Fail("field needs an object path and Type.field");
        GameObject* o = Resolve(a[0], err);
        if (!o) return Fail(err);
        // Splits at the last dot, so "A.B.c" means field c of type A.B.
        auto dot = a[1].rfind('.');
        if (dot == std::string::npos) return Fail("field needs Type.field, e.g. Button.interactable");
        std::string type = a[1].substr(0, dot), name = a[1].substr(dot + 1);
        for (auto& c : o->components()) {
            // The first component of the type settles the answer, found or not; a second one of
            // the same type is not looked at.
            if (c->TypeName() != type) continue;
            if (auto v = ReadFieldJson(*c, name)) return Ok(*v);
            return Fail(type + " has no field '" + name + "'");
        }
        return Fail("'" + a[0] + "' has no " + type);
    }
    if (verb == "components") {
        if (!need(1)) return Fail("components needs an object path");
        GameObject* o = Resolve(a[0], err);
        if (!o) return Fail(err);
        std::string list = "[";
        bool first = true;
        for (auto& c : o->components()) {
            list += (first ? "" : ",") + json::Quote(c->TypeName());
            first = false;
        }
        return Ok(list + "]");
    }
    if (verb == "log") {
        std::string list = "[";
        const auto& lines = log_.lines();
        for (size_t i = logRead_; i < lines.size(); ++i)
            list += (i > logRead_ ? "," : "") + std::string("{\"level\":") + json::Quote(ToString(lines[i].level)) +
                    ",\"text\":" + json::Quote(lines[i].text) + "}";
        logRead_ = lines.size();
        return Ok(list + "]");
    }
    if (verb == "scene") return Ok(json::Quote(world_.activeScene().name));
    if (verb == "load") {
        if (!need(1)) return Fail("load needs a scene name");
        // The name is checked first, so an unknown scene fails without a load or a step.
        if (world_.SceneIndex(a[0]) < 0) return Fail("no scene '" + a[0] + "'");
        world_.LoadScene(a[0]);
        world_.Step();
        // Read after the step, so the reply names the scene that is active by then.
        return Ok(json::Quote(world_.activeScene().name));
    }
    if (verb == "timescale") return Ok(json::Number(world_.time().timeScale));
    if (verb == "pref") {
        if (!need(1)) return Fail("pref needs a key");
        Prefs& prefs = world_.Service<Prefs>();
        // The int and the string are read even for a key that is not there; "exists" tells a
        // stored value from a fallback.
        return Ok("{\"exists\":" + json::Bool(prefs.HasKey(a[0])) + ",\"int\":" + json::Number(prefs.GetInt(a[0])) +
                  ",\"string\":" + json::Quote(prefs.GetString(a[0])) + "}");
    }
    if (verb == "setpref" || verb == "setprefstr") {
        // Just the second word is stored, so text with spaces has to come in quotes.
        if (!need(2)) return Fail(verb + " needs a key and a value");
        Prefs& prefs = world_.Service<Prefs>();
        if (verb == "setprefstr") {
            prefs.SetString(a[0], a[1]);
            return Ok();
        }
        long long v;
        // Checked while still a long long: 2147483648 is refused here and not altered by the cast
        // below.
        if (!ToInt(a[1], v) || v < INT32_MIN || v > INT32_MAX)
            return Fail("setpref needs an integer value (setprefstr for text)");
        prefs.SetInt(a[0], static_cast<int>(v));
        return Ok();
    }
    if (verb == "reachability") {
        static const std::pair<const char*, NetworkReachability> modes[] = {
            {"none", NetworkReachability::NotReachable},
            {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
            {"lan", NetworkReachability::ReachableViaLocalAreaNetwork}};
        for (auto& [name, r] : modes)
            if (need(1) && a[0] == name) {
                world_.Service<Application>().SetInternetReachability(r);
                return Ok();
            }
        return Fail("reachability needs none, carrier or lan");
    }
    if (verb == "ads") return AdsCommand(world_, a);
    if (verb == "consent") {
        // consent eea|other, consent fail none|update|load|show, consent reset
        auto& sim = world_.Service<ConsentSimulator>();
        // Reset and fail are matched before the geography. A "fail" without its step is not caught
        // here and goes on to the geography parser.
        if (need(1) && a[0] == "reset") {
            sim.Reset();
            return Ok();
        }
        if (need(2) && a[0] == "fail") {
            auto f = ParseConsentFailure(a[1]);
            if (!f) return Fail("consent fail needs none, update, load or show");
            sim.settings.failure = *f;
            return Ok();
        }
        if (need(1)) {
            if (auto g = ParseConsentGeography(a[0])) {
                sim.settings.geography = *g;
                return Ok();
            }
        }
        return Fail("consent needs eea, other, reset or fail STEP");
    }
    if (verb == "review") {
        // Missing words, a wrong first word and an unknown step all end as an empty optional, so
        // one message covers them.
        auto f = need(2) && a[0] == "fail" ? ParseReviewFailure(a[1]) : std::nullopt;
        if (!f) return Fail("review needs fail none, request, launch or nostore");
        world_.Service<ReviewSimulator>().settings.failure = *f;
        return Ok();
    }
    if (verb == "autoplay") {
        if (!hooks_.playDecoration) return Fail("this build has no autoplay bot");
        if (!a.empty() && (a.size() > 1 || a[0] != "buy")) return Fail("autoplay takes nothing, or buy");
        // After the check above, any argument can only be "buy", so its mere presence serves as
        // the flag.
        return Ok(hooks_.playDecoration(!a.empty()));
    }
    if (verb == "focus") {
        // Anything but the two exact words is refused, so a typing slip is not taken as false.
        if (!need(1) || (a[0] != "true" && a[0] != "false")) return Fail("focus needs true or false");
        world_.Service<Application>().SetFocus(a[0] == "true");
        return Ok();
    }
    if (verb == "screenshot") {
        if (!need(1)) return Fail("screenshot needs a file name");
        auto& render = world_.Service<RenderSystem>();
        // Draws afresh without stepping, so the picture shows the world as the last command left
        // it.
        render.Render();
        if (!render.framebuffer().SavePng(a[0])) return Fail("cannot write '" + a[0] + "'");
        return Ok(json::Quote(a[0]));
    }
    if (verb == "quit") {
        // Only raises a flag, so this command still gets its reply.
        quit_ = true;
        return Ok();
    }
    return Fail("unknown command '" + verb + "'");
}

}  // namespace engine
