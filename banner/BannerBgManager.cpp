/*
 * Sizes, builds, places and draws the panels behind three kinds of banner, and follows the
 * screen's safe area. For each kind a stored size and a cached texture steer the work: a size
 * above zero makes OnGUI show the panel, and a missing texture makes it pad the size, build the
 * image and compute the placement once. Later passes reuse both until a setter or destroy call
 * drops the texture. Independently, Awake and Update run Refresh, which records the safe area that
 * Place reads, so it must have run before the first panel is built.
 */
#include "banner/BannerBgManager.h"

#include <cmath>
#include <sstream>

#include "banner/SafeArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/render/Texture.h"
#include "platform/sdk/ads/PrimaryAdNetwork.h"
#include "platform/ui/GUI.h"

using engine::Rect;

// Shared by all instances; it has an effect only while the application reports that it runs in the
// editor.
BannerBgManager::SimDevice BannerBgManager::Sim = BannerBgManager::SimDevice::None;

namespace {

// Reads one yes/no setting through a member pointer; with no ad manager awake the answer is false.
bool SettingsFlag(bool (BannerAdSettings::*flag)() const) {
    const BannerAdSettings* s = BannerAdSettings::Current();
    return s && (s->*flag)();
}

// Stream output keeps whole numbers short in the log: 1080 prints as "1080", where std::to_string
// on a float would give "1080.000000".
std::string Num(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

// ---------------------------------------------------------------- sizes

void BannerBgManager::SetDefaultBannerSize() {
    // Lengths are given for a 160 dpi screen and scaled by dpi / 160: at 320 dpi the panel is 640
    // x 110 pixels. A smart banner takes the full screen width instead, with the same height.
    const engine::Screen& s = world().screen();
    float w = SettingsFlag(&BannerAdSettings::BannerHasSmartbanner) ? float(s.width) : s.dpi * 320.0f / 160.0f;
    float h = s.dpi * 55.0f / 160.0f;
    defaultBannerWidht = bannerWidht = w;
    defaultBannerHeight = bannerHeight = h;
}

void BannerBgManager::SetDefaultAdaptiveBannerSize() {
    engine::Log::Info("1", this);
    const engine::Screen& s = world().screen();
    // The width is the screen's whatever the dpi; only the height scales, for example to 70 pixels
    // at 320 dpi.
    defaultAdaptiveWidht = adaptiveBannerWidht = float(s.width);
    defaultAdaptiveHeight = adaptiveBannerHeight = s.dpi * 35.0f / 160.0f;
}

void BannerBgManager::SetDefaultNativeSize() {
    const engine::Screen& s = world().screen();
    // Same scaling as the standard banner: 600 x 510 pixels at 320 dpi, or full width when the
    // smart setting is on.
    float w = SettingsFlag(&BannerAdSettings::BannerHasSmartbanner) ? float(s.width) : s.dpi * 300.0f / 160.0f;
    defaultNativeWidht = nativeWidht = w;
    defaultNativeHeight = nativeHeight = s.dpi * 255.0f / 160.0f;
}

void BannerBgManager::SetBannerSize(const engine::BannerView& view) {
    // Dropping the image makes the next GUI pass build and place a new one for this size. It also
    // lets the padding be added again, which is right because the size below is a fresh, unpadded
    // measurement.
    bannerTexture.reset();
    bannerWidht = view.GetWidthInPixels();
    bannerHeight = view.GetHeightInPixels();
    // A view that reports no usable size gets the default one, since a zero in either direction
    // would hide the panel.
    if (bannerWidht <= 0 || bannerHeight <= 0) SetDefaultBannerSize();
}

void BannerBgManager::SetAdaptivBannerSize(const engine::BannerView& view) {
    engine::Log::Info("2", this);
    adaptiveTexture.reset();
    adaptiveBannerWidht = view.GetWidthInPixels();
    adaptiveBannerHeight = view.GetHeightInPixels();
    if (adaptiveBannerWidht <= 0 || adaptiveBannerHeight <= 0) SetDefaultAdaptiveBannerSize();
}

void BannerBgManager::SetNativeSize(const engine::BannerView& view) {
    nativeTexture.reset();
    nativeWidht = view.GetWidthInPixels();
    nativeHeight = view.GetHeightInPixels();
    if (nativeWidht <= 0 || nativeHeight <= 0) SetDefaultNativeSize();
}

void BannerBgManager::DestroyBannerBG() {
    // The zero size is what hides the panel; dropping the texture as well makes the next banner
    // start with a fresh image and placement.
    bannerTexture.reset();
    bannerWidht = bannerHeight = 0;
}

void BannerBgManager::DestroyAdaptiveBannerBG() {
    adaptiveTexture.reset();
    adaptiveBannerWidht = adaptiveBannerHeight = 0;
}

void BannerBgManager::DestroyNativeG() {
    nativeTexture.reset();
    nativeWidht = nativeHeight = 0;
}

// ---------------------------------------------------------------- drawing

engine::AssetRef<engine::Texture> BannerBgManager::BuildImage(int w, int h, engine::Color fill, engine::Color border,
                                                              int rows, int sideColumns) {
    // At least one pixel each way, so a zero or negative size still yields an image.
    w = std::max(1, w);
    h = std::max(1, h);
    auto image = engine::Texture::Create(w, h, "Banner backdrop");
    auto toBytes = [](engine::Color c) {
        // Clamps before scaling, so a component outside 0 to 1 cannot wrap round in the byte: 0.95
        // becomes 242 and 1.2 becomes 255.
        auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        return std::array<uint8_t, 4>{b(c.r), b(c.g), b(c.b), b(c.a)};
    };
    auto f = toBytes(fill), e = toBytes(border);
    std::vector<uint8_t>& px = image->pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With w = 100 and sideColumns = 3 the border covers x 0 to 2 and 97 to 99; rows work
            // the same way from top and bottom.
            bool edge = x < sideColumns || x > w - 1 - sideColumns || y < rows || y > h - 1 - rows;
            const auto& c = edge ? e : f;
            // Four bytes per pixel, row after row: x = 2, y = 1 in an image 10 wide starts at byte
            // 48. The size_t cast makes the whole index be computed in the wider type.
            std::copy(c.begin(), c.end(), px.begin() + (size_t(y) * w + x) * 4);
        }
    image->Apply(false);
    return image;
}

// Gathers the screen, label and safe-area state for the placement table. The safe area comes from
// LastSafeArea, kept by Refresh, not from the SafeAreaRect that OnGUI reads. OnGUI calls this only
// when it builds an image, so the result holds for that image's lifetime.
BannerPositionValues BannerBgManager::Place(engine::AdPosition position, int tw, int th, BannerAdTypes type) const {
    const engine::Screen& s = world().screen();
    BannerPlacementInput in;
    in.position = position;
    in.imageWidth = tw;
    in.imageHeight = th;
    in.type = type;
    in.screenWidth = s.width;
    in.screenHeight = s.height;
    in.portrait = s.orientation == engine::ScreenOrientation::Portrait;
    in.safeX = LastSafeArea.x;
    in.safeY = LastSafeArea.y;
    in.borderWidth = borderWidth;
    in.labelWidth = label_Widht;
    in.labelFontSize = label_FontSize;
    in.smart = SettingsFlag(&BannerAdSettings::BannerHasSmartbanner);
    return PlaceBannerBackdrop(in);
}

// Drawn unblended, wholly on screen (a backdrop grown past a full-width
// banner, or placed above the top edge in landscape, is moved in).
void BannerBgManager::Draw(engine::Rect image, engine::Rect labelRect, engine::Texture& texture, const char* text,
                           const engine::GUIStyle& style) {
    const engine::Screen& s = world().screen();
    const BackdropOnScreen at = KeepBackdropOnScreen(image, labelRect, float(s.width), float(s.height));
    engine::GUI::DrawTexture(at.image, &texture, false);
    engine::GUI::Label(at.label, text, style);
}

void BannerBgManager::OnGUI() {
    const BannerAdSettings* settings = BannerAdSettings::Current();
    if (!settings || !settings->BannerShowBackground()) return;
    // Visibility is derived anew on each pass from the stored sizes, so setters and destroy calls
    // need not touch these flags.
    showBannerBg = bannerWidht > 0 && bannerHeight > 0;
    showAdaptiveBg = adaptiveBannerWidht > 0 && adaptiveBannerHeight > 0;
    showNativeBg = nativeWidht > 0 && nativeHeight > 0;
    if (!ScreenSafeArea) return;
    SafeAreaRect = ScreenSafeArea->GetSafeArea();
    const float W = float(world().screen().width);
    engine::GUIStyle label{.fontSize = label_FontSize, .bold = true, .textColor = adLabelColor};
    const float lw = float(label_Widht), lh = float(label_Height);

    if (showBannerBg) {
        if (!bannerTexture) {
            // The padding goes into the stored size itself, so 640 x 110 becomes 670 x 130 and
            // bannerSize() reports the larger value from then on. The missing-texture check keeps
            // it from growing on every pass.
            bannerWidht += 30;
            bannerHeight += 20;
            bannerTexture = BuildImage(int(bannerWidht), int(bannerHeight), BannerColor, bannerBorderColor, borderWidth,
                                       borderWidth);
            bannerPos = Place(settings->BannerPosition(BannerAdTypes::BANNER), bannerTexture->width(),
                              bannerTexture->height(), BannerAdTypes::BANNER);
        }
        // Moves panel and label right by the width the safe area lacks: 200 pixels for a safe
        // width of 2200 on a 2400 screen, none when it spans the screen. Draw then pulls the panel
        // back if it crosses the edge.
        float shift = W - SafeAreaRect.width;
        Draw({bannerPos.posX + shift, bannerPos.posY, float(bannerTexture->width()), float(bannerTexture->height())},
             {bannerPos.labelX + shift, bannerPos.labelY + 4, lw, lh}, *bannerTexture, "AD", label);
    }
    if (showAdaptiveBg) {
        if (!adaptiveTexture) {
            // Replaces the measured width with the full screen width, so only the height is
            // padded; the side borders are a single pixel.
            adaptiveBannerWidht = W;
            adaptiveBannerHeight += 30;
            adaptiveTexture = BuildImage(int(W), int(adaptiveBannerHeight), adaptiveColor, adaptiveBorderColor,
                                         borderWidth, 1);
            adaptivePos = Place(settings->BannerPosition(BannerAdTypes::ADAPTIVE), adaptiveTexture->width(),
                                adaptiveTexture->height(), BannerAdTypes::ADAPTIVE);
        }
        Draw({adaptivePos.posX, adaptivePos.posY, W, adaptiveBannerHeight},
             {adaptivePos.labelX, adaptivePos.labelY, lw, lh}, *adaptiveTexture, "AD", label);
    }
    if (showNativeBg) {
        if (!nativeTexture) {
            nativeWidht += 30;
            nativeHeight += 20;
            nativeTexture = BuildImage(int(nativeWidht), int(nativeHeight), nativeColor, nativeBorderColor, borderWidth,
                                       borderWidth);
            nativePos = Place(settings->BannerPosition(BannerAdTypes::NATIVE), nativeTexture->width(),
                              nativeTexture->height(), BannerAdTypes::NATIVE);
        }
        // The longer text needs to start further left than the table's spot for "AD". On a panel
        // 630 wide with the label at its right end, that spot is 610 from the panel's left edge
        // and the text starts at 260.
        Draw({nativePos.posX, nativePos.posY, float(nativeTexture->width()), float(nativeTexture->height())},
             {nativePos.labelX - 350, nativePos.labelY - 4, lw, lh}, *nativeTexture, "ADVERTISEMENT", label);
    }
}

// ---------------------------------------------------------------- safe area

void BannerBgManager::Awake() {
    // Overrides the header's defaults. Both flags only affect the extents that ApplySafeArea logs,
    // not the stored safe area.
    ConformX = false;
    ConformY = false;
    Refresh();
}

// Polls each frame, so rotation or a resize is noticed without an event; an unchanged frame costs
// only the comparison.
void BannerBgManager::Update() { Refresh(); }

Rect BannerBgManager::GetSafeArea() const {
    const engine::Screen& s = world().screen();
    Rect platform = s.safeArea;
    bool editor = world().Service<engine::Application>().isEditor;
    if (!editor || Sim == SimDevice::None) return platform;
    const std::array<Rect, 2>* device = nullptr;
    switch (Sim) {
        case SimDevice::iPhoneX: device = &NSA_iPhoneX; break;
        case SimDevice::iPhoneXsMax: device = &NSA_iPhoneXsMax; break;
        case SimDevice::Pixel3XL_LSL: device = &NSA_Pixel3XL_LSL; break;
        case SimDevice::Pixel3XL_LSR: device = &NSA_Pixel3XL_LSR; break;
        case SimDevice::None: return platform;
    }
    // Entry 0 is portrait and entry 1 landscape; a square screen counts as landscape.
    Rect n = (*device)[s.width < s.height ? 0 : 1];
    float W = float(s.width), H = float(s.height);
    // The tables hold fractions of the screen: the iPhoneX portrait entry on 1125 x 2436 gives y
    // of about 102 and a height of about 2202.
    return {n.x * W, n.y * H, n.width * W, n.height * H};
}

void BannerBgManager::Refresh() {
    Rect r = GetSafeArea();
    const engine::Screen& s = world().screen();
    // Size and orientation are compared too, because either can change while the rectangle stays
    // equal. orientationSeen forces the first call through even if everything matches the initial
    // values.
    if (r != LastSafeArea || s.width != LastScreenWidth || s.height != LastScreenHeight || !orientationSeen ||
        s.orientation != LastOrientation) {
        LastScreenWidth = s.width;
        LastScreenHeight = s.height;
        LastOrientation = s.orientation;
        orientationSeen = true;
        ApplySafeArea(r);
    }
}

void BannerBgManager::ApplySafeArea(Rect r) {
    // Stored before the logging check, since Place depends on it whether or not logging is on.
    LastSafeArea = r;
    if (!Logging) return;
    const engine::Screen& s = world().screen();
    // A copy for the log line: an axis that does not conform is shown at full extent while
    // LastSafeArea keeps the real values.
    Rect shown = r;
    if (!ConformX) {
        shown.x = 0;
        shown.width = float(s.width);
    }
    if (!ConformY) {
        shown.y = 0;
        shown.height = float(s.height);
    }
    engine::Log::Info("New safe area applied to " + gameObject().name() + ": x=" + Num(shown.x) +
                          ", y=" + Num(shown.y) + ", w=" + Num(shown.width) + ", h=" + Num(shown.height) +
                          " on full extents w=" + std::to_string(s.width) + ", h=" + std::to_string(s.height),
                      this);
}

void BannerBgManager::Reflect(engine::FieldVisitor& v) {
    // Exposes the settings and current sizes; textures, placements, default sizes and label
    // metrics are not visited.
    v.Field("ScreenSafeArea", ScreenSafeArea);
    v.Field("BannerColor", BannerColor);
    v.Field("bannerBorderColor", bannerBorderColor);
    v.Field("adaptiveColor", adaptiveColor);
    v.Field("adaptiveBorderColor", adaptiveBorderColor);
    v.Field("nativeColor", nativeColor);
    v.Field("nativeBorderColor", nativeBorderColor);
    v.Field("adLabelColor", adLabelColor);
    v.Field("borderWidth", borderWidth);
    v.Field("bannerWidht", bannerWidht);
    v.Field("bannerHeight", bannerHeight);
    v.Field("adaptiveBannerWidht", adaptiveBannerWidht);
    v.Field("adaptiveBannerHeight", adaptiveBannerHeight);
    v.Field("nativeWidht", nativeWidht);
    v.Field("nativeHeight", nativeHeight);
}

void BannerBgManager::RegisterMessages(engine::MessageTable& t) {
    // Only the calls without arguments are reachable by message; the setters that measure a
    // BannerView have to be called directly.
    t.On("SetDefaultBannerSize", [this] { SetDefaultBannerSize(); });
    t.On("SetDefaultAdaptiveBannerSize", [this] { SetDefaultAdaptiveBannerSize(); });
    t.On("SetDefaultNativeSize", [this] { SetDefaultNativeSize(); });
    t.On("DestroyBannerBG", [this] { DestroyBannerBG(); });
    t.On("DestroyAdaptiveBannerBG", [this] { DestroyAdaptiveBannerBG(); });
    t.On("DestroyNativeG", [this] { DestroyNativeG(); });
}
