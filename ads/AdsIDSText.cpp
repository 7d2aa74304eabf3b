/*
 * Reads the settings text line by line into a fresh AdsIDS and accepts it only if nothing at all
 * is wrong. KeysOf ties each key name to the member it fills and to the form its value must have;
 * ParseAdsIDS splits and trims a line, looks the key up, checks the value and writes it through
 * that table. Faults are logged and parsing goes on, so one run reports them together. A final
 * pass looks for keys that were never set.
 */
#include "ads/AdsIDSText.h"

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "ads/AdsIDS.h"
#include "platform/core/Log.h"

namespace {

// The shape a value must have. A new form needs a case in FormName and a branch in the check
// within ParseAdsIDS.
enum class Form { Switch, AppId, Unit, GameId };

// One row of the key table. A Switch row sets flag and the other forms set text; the other pointer
// stays null, and the parser chooses where to write by testing flag.
struct Key {
    Form form;
    bool* flag = nullptr;
    std::string* text = nullptr;
};

// The pointers lead into ids, so the table must not outlive it. std::less<> allows lookup by
// string_view without building a string. A key added here becomes mandatory in the text.
std::map<std::string, Key, std::less<>> KeysOf(AdsIDS& ids) {
    return {
        {"adsEnabled", {Form::Switch, &ids.adsEnabled}},
        {"TestAds", {Form::Switch, &ids.TestAds}},
        {"OpenApp", {Form::Switch, &ids.OpenApp}},
        {"AdmobSingelInterstialRequest", {Form::Switch, &ids.AdmobSingelInterstialRequest}},
        {"appId", {Form::AppId, nullptr, &ids.production.appId}},
        {"bannerUnit", {Form::Unit, nullptr, &ids.production.bannerUnit}},
        {"interstitialUnit", {Form::Unit, nullptr, &ids.production.interstitialUnit}},
        {"rewardedUnit", {Form::Unit, nullptr, &ids.production.rewardedUnit}},
        {"appOpenUnit", {Form::Unit, nullptr, &ids.production.appOpenUnit}},
        {"sampleAppId", {Form::AppId, nullptr, &ids.samples.appId}},
        {"sampleBannerUnit", {Form::Unit, nullptr, &ids.samples.bannerUnit}},
        {"sampleInterstitialUnit", {Form::Unit, nullptr, &ids.samples.interstitialUnit}},
        {"sampleRewardedUnit", {Form::Unit, nullptr, &ids.samples.rewardedUnit}},
        {"sampleAppOpenUnit", {Form::Unit, nullptr, &ids.samples.appOpenUnit}},
        {"orvexGameId", {Form::GameId, nullptr, &ids.orvexGameId}},
    };
}

// Returns a view into the same characters, without copying. It also removes the '\r' left by
// Windows line ends. The casts matter because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool AllDigits(std::string_view s, size_t count) {
    if (s.size() != count) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Account part (letters, digits, '-', '_'), the separator, ten digits.
bool PrimaryId(std::string_view s, char separator) {
    size_t at = s.find(separator);
    // An empty account part is refused as well as a missing separator.
    if (at == std::string_view::npos || at == 0) return false;
    for (char c : s.substr(0, at))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    // Splits at the first separator: "ab-1/0123456789" gives "ab-1" and ten digits. A second
    // separator would land in the digit part and fail there.
    return AllDigits(s.substr(at + 1), 10);
}

// The wording completes the "must be ..." message of ParseAdsIDS.
const char* FormName(Form form) {
    switch (form) {
        case Form::Switch: return "true or false";
        case Form::AppId: return "an account part, '~' and ten digits";
        case Form::Unit: return "an account part, '/' and ten digits";
        case Form::GameId: return "seven digits";
    }
    return "";
}

}  // namespace

std::shared_ptr<AdsIDS> ParseAdsIDS(std::string_view text) {
    auto ids = std::make_shared<AdsIDS>();
    auto keys = KeysOf(*ids);
    std::map<std::string, int, std::less<>> seen;  // key -> line it was set on
    bool sound = true;
    // Logs and marks the text unsound but does not stop, so later lines are still checked.
    auto fault = [&](int line, const std::string& what) {
        engine::Log::Error("Ad ids: line " + std::to_string(line) + ": " + what);
        sound = false;
    };

    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // A last line without '\n' leaves text empty and ends the loop; a final '\n' does not
        // count as an extra line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#') continue;

        // Only the first '=' splits, so "a = b=c" has the value "b=c".
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            fault(number, "expected `key = value`, found \"" + std::string(line) + "\"");
            continue;
        }
        std::string_view name = Trim(line.substr(0, eq));
        std::string_view value = Trim(line.substr(eq + 1));
        auto key = keys.find(name);
        if (key == keys.end()) {
            fault(number, "unknown key \"" + std::string(name) + "\"");
            continue;
        }
        if (auto earlier = seen.find(name); earlier != seen.end()) {
            fault(number, "\"" + std::string(name) + "\" already set on line " + std::to_string(earlier->second));
            continue;
        }
        // Recorded before the value is checked, so a key with a bad value is not reported as
        // missing too, and a second use of it still counts as a duplicate.
        seen.emplace(std::string(name), number);

        const Key& k = key->second;
        // Switches are matched exactly: "True" or "1" does not fit.
        bool fits = k.form == Form::Switch  ? value == "true" || value == "false"
                    : k.form == Form::AppId ? PrimaryId(value, '~')
                    : k.form == Form::Unit  ? PrimaryId(value, '/')
                                            : AllDigits(value, 7);
        if (!fits) {
            fault(number, "\"" + std::string(name) + "\" must be " + FormName(k.form) + ", found \"" +
                              std::string(value) + "\"");
            continue;
        }
        if (k.flag) *k.flag = value == "true";
        else
            *k.text = std::string(value);
    }

    // The table holds every known key, so whatever seen lacks was never set.
    for (auto& [name, key] : keys)
        if (!seen.count(name)) {
            engine::Log::Error("Ad ids: missing key \"" + name + "\" (none of the " + std::to_string(number) +
                               " lines sets it)");
            sound = false;
        }
    // One fault is enough to drop the whole asset, including the values already written to it.
    if (!sound) {
        engine::Log::Error("Ad ids: the asset is not usable; adverts stay disabled");
        return nullptr;
    }
    return ids;
}
