// The drawn backdrop behind each banner kind (standard, adaptive, big): a
// bordered panel slightly larger than the banner with an "AD" label
// ("ADVERTISEMENT" for the big banner). The ad manager sets a backdrop's size
// when it asks for the banner and clears it when it destroys it; the image is
// built on the first GUI pass that needs it, placed then from the banner's
// position, the screen and the safe area, and drawn on every GUI pass.
// The component also tracks the safe area every frame (with simulated
// devices for development builds).
#pragma once
#include <array>
#include <string>

#include "banner/BannerPlacement.h"
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Screen.h"

namespace engine {
class BannerView;
class Texture;
struct GUIStyle;
}  // namespace engine

class SafeArea;

class BannerBgManager : public engine::Component {
public:
    enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };
    using BannerPositionValues = ::BannerPositionValues;

    // --- Drawing
    engine::Ref<SafeArea> ScreenSafeArea;
    engine::Rect SafeAreaRect;
    engine::Color BannerColor{0.95f, 0.95f, 0.95f, 1}, bannerBorderColor{0.3f, 0.3f, 0.3f, 1};
    engine::Color adaptiveColor{0.95f, 0.95f, 0.95f, 1}, adaptiveBorderColor{0.3f, 0.3f, 0.3f, 1};
    engine::Color nativeColor{0.95f, 0.95f, 0.95f, 1}, nativeBorderColor{0.3f, 0.3f, 0.3f, 1};
    engine::Color adLabelColor{0.2f, 0.2f, 0.2f, 1};
    int borderWidth = 3;

    // --- Safe area
    static SimDevice Sim;

    void Awake() override;
    void Update() override;
    void OnGUI() override;

    void SetDefaultBannerSize();
    void SetDefaultAdaptiveBannerSize();
    void SetDefaultNativeSize();
    void SetBannerSize(const engine::BannerView& view);
    void SetAdaptivBannerSize(const engine::BannerView& view);
    void SetNativeSize(const engine::BannerView& view);
    void DestroyBannerBG();
    void DestroyAdaptiveBannerBG();
    void DestroyNativeG();

    // For tests and tools: the stored sizes, placements and safe area.
    engine::Vector2 bannerSize() const { return {bannerWidht, bannerHeight}; }
    engine::Vector2 adaptiveSize() const { return {adaptiveBannerWidht, adaptiveBannerHeight}; }
    engine::Vector2 nativeSize() const { return {nativeWidht, nativeHeight}; }
    const BannerPositionValues& bannerPlacement() const { return bannerPos; }
    const BannerPositionValues& adaptivePlacement() const { return adaptivePos; }
    const BannerPositionValues& nativePlacement() const { return nativePos; }
    engine::Texture* bannerImage() const { return bannerTexture.get(); }
    engine::Texture* adaptiveImage() const { return adaptiveTexture.get(); }
    engine::Texture* nativeImage() const { return nativeTexture.get(); }
    engine::Rect lastSafeArea() const { return LastSafeArea; }
    void SetLogging(bool on) { Logging = on; }

    // Builds a w x h image of the fill colour with a border: `sideColumns`
    // pixels at the left and right, `rows` pixels at the top and bottom.
    static engine::AssetRef<engine::Texture> BuildImage(int w, int h, engine::Color fill, engine::Color border,
                                                        int rows, int sideColumns);

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    BannerPositionValues Place(engine::AdPosition position, int tw, int th, BannerAdTypes type) const;
    void Draw(engine::Rect image, engine::Rect labelRect, engine::Texture& texture, const char* text,
              const engine::GUIStyle& style);
    engine::Rect GetSafeArea() const;
    void Refresh();
    void ApplySafeArea(engine::Rect r);

    engine::AssetRef<engine::Texture> adaptiveTexture, bannerTexture, nativeTexture;
    bool showBannerBg = false, showAdaptiveBg = false, showNativeBg = false;
    float bannerWidht = 0, bannerHeight = 0;
    float adaptiveBannerWidht = 0, adaptiveBannerHeight = 0;
    float nativeWidht = 0, nativeHeight = 0;
    float defaultBannerWidht = 0, defaultBannerHeight = 0;
    float defaultAdaptiveWidht = 0, defaultAdaptiveHeight = 0;
    float defaultNativeWidht = 0, defaultNativeHeight = 0;
    int label_Widht = 20, label_Height = 20;
    int label_FontSize = 15;
    BannerPositionValues bannerPos, adaptivePos, nativePos;

    std::array<engine::Rect, 2> NSA_iPhoneX{
        {{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}}};
    std::array<engine::Rect, 2> NSA_iPhoneXsMax{
        {{0, 0.03794643f, 1, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}}};
    std::array<engine::Rect, 2> NSA_Pixel3XL_LSL{{{0, 0, 1, 0.94222975f}, {0, 0, 0.94222975f, 1}}};
    std::array<engine::Rect, 2> NSA_Pixel3XL_LSR{{{0, 0, 1, 0.94222975f}, {0.05777027f, 0, 0.94222975f, 1}}};
    engine::Rect LastSafeArea{0, 0, 0, 0};
    int LastScreenWidth = 0, LastScreenHeight = 0;
    bool orientationSeen = false;  // the first refresh counts as a change ("auto-rotation")
    engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::Portrait;
    bool ConformX = true, ConformY = true;
    bool Logging = false;
};
