// The "Ad ids" text: no text may crash the parser, and whatever it accepts
// carries identifiers of the forms the ad manager relies on.
#include <string>

#include "ads/AdsIDS.h"
#include "ads/AdsIDSText.h"
#include "fuzz/FuzzTarget.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto ids = ParseAdsIDS(text);
    if (!ids) return 0;
    fuzz::Check(ids->orvexGameId.size() == 7, "the game identifier has seven digits");
    fuzz::Check(ids->production.appId.find('~') != std::string::npos, "the application identifier has its '~'");
    fuzz::Check(ids->samples.rewardedUnit.find('/') != std::string::npos, "a unit has its '/'");
    return 0;
}
