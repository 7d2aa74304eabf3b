// The "Ad ids" asset's values, shipped with the game: the identifiers of the
// game's two (simulated) ad networks and the asset's four switches. The
// primary network's forms are an account part, '~' or '/', and ten digits;
// the secondary network's game identifier is seven digits.
#pragma once

namespace content::data::ad_ids {

inline constexpr bool kAdsEnabled = true;
inline constexpr bool kTestAds = true;
inline constexpr bool kOpenApp = true;
inline constexpr bool kAdmobSingelInterstialRequest = false;

// Production identifiers.
inline constexpr const char* kAppId = "sim-app-pub-4417093826551230~7305512846";
inline constexpr const char* kBannerUnit = "sim-app-pub-4417093826551230/2960418357";
inline constexpr const char* kInterstitialUnit = "sim-app-pub-4417093826551230/8813306427";
inline constexpr const char* kRewardedUnit = "sim-app-pub-4417093826551230/5190274638";
inline constexpr const char* kAppOpenUnit = "sim-app-pub-4417093826551230/6648120935";

// The network's sample identifiers, used while kTestAds is on.
inline constexpr const char* kSampleAppId = "sim-app-pub-0000000000000000~0000000000";
inline constexpr const char* kSampleBannerUnit = "sim-app-pub-0000000000000000/1000000001";
inline constexpr const char* kSampleInterstitialUnit = "sim-app-pub-0000000000000000/1000000002";
inline constexpr const char* kSampleRewardedUnit = "sim-app-pub-0000000000000000/1000000003";
inline constexpr const char* kSampleAppOpenUnit = "sim-app-pub-0000000000000000/1000000004";

// The secondary network's game identifier (test mode is a separate flag).
inline constexpr const char* kOrvexGameId = "5109382";

}  // namespace content::data::ad_ids
