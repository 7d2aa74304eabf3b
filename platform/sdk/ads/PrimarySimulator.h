// The primary network's simulator behind PrimaryAdNetwork (see AdSimulator.h).
#pragma once
#include "platform/sdk/ads/PrimaryAdNetwork.h"

namespace engine {

class AdSimulator;

class PrimarySimulator : public PrimaryAdNetwork {
public:
    explicit PrimarySimulator(AdSimulator& sim) : sim_(sim) {}

    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& unitId, LoadDone done) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override;

    // The reward every simulated rewarded advert gives; its type is a format
    // with the amount as its argument.
    static AdReward Reward() { return {"Reward of {0} coins", 10}; }

private:
    AdSimulator& sim_;
};

}  // namespace engine
