/*
 * Computes where a banner's backdrop and label go, without touching any state. PlaceBannerBackdrop
 * first picks the panel's corner from the ad position and orientation, then a label rule chosen in
 * the same step puts the label in a corner of that panel. Its result may lie partly off screen;
 * KeepBackdropOnScreen is the separate step that moves the rectangles in before drawing.
 */
#include "banner/BannerPlacement.h"

#include <algorithm>

BannerPositionValues PlaceBannerBackdrop(const BannerPlacementInput& in) {
    const int W = in.screenWidth, H = in.screenHeight, tw = in.imageWidth, th = in.imageHeight;
    const float k = in.type == BannerAdTypes::NATIVE ? 10.0f : 5.0f;
    const float sx = in.safeX, sy = in.safeY;
    const float centredX = static_cast<float>(W / 2 - tw / 2);
    // Sits the panel on top of the lower inset: 1920 high, a 130 panel and safe y of 100 give
    // 1690.
    const float bottomY = static_cast<float>(H - th) - sy;
    BannerPositionValues v;
    int rule = 1;
    switch (in.position) {
        case engine::AdPosition::Top:
            v.posX = centredX;
            // In landscape the panel starts 10 pixels above the screen; KeepBackdropOnScreen later
            // brings it to 0 and moves the label down by the same 10.
            v.posY = in.portrait ? sy : -10.0f;
            rule = 1;
            break;
        case engine::AdPosition::Bottom:
            v.posX = centredX;
            v.posY = in.portrait ? bottomY : bottomY + k;
            rule = 2;
            break;
        case engine::AdPosition::TopLeft:
            v.posX = in.portrait ? 0.0f : sx - 10.0f;
            v.posY = in.portrait ? sy : -10.0f;
            rule = 3;
            break;
        case engine::AdPosition::TopRight:
            v.posX = in.portrait ? static_cast<float>(W - tw) : static_cast<float>(W - tw) - sx + 10.0f;
            v.posY = in.portrait ? sy : -10.0f;
            rule = 4;
            break;
        case engine::AdPosition::BottomLeft:
            v.posX = in.portrait ? 0.0f : sx - 10.0f;
            v.posY = in.portrait ? bottomY : bottomY + k;
            rule = 5;
            break;
        case engine::AdPosition::BottomRight:
            v.posX = in.portrait ? static_cast<float>(W - tw) : static_cast<float>(W - tw) - sx + 10.0f;
            v.posY = in.portrait ? bottomY : bottomY + k;
            rule = 6;
            break;
        case engine::AdPosition::Center: {
            float middle = static_cast<float>(H / 2 - th / 2);
            v.posX = centredX;
            // Portrait shifts the middle down by the whole inset, landscape up by half of it.
            v.posY = in.portrait ? middle + sy : middle - 0.5f * sy;
            rule = 1;
            break;
        }
    }

    const float bw = float(in.borderWidth), lw = float(in.labelWidth), fs = float(in.labelFontSize);
    const float x = v.posX, y = v.posY, w = float(tw), h = float(th);
    // The smart layout pulls the label further in from the right: 3 + 20 + 15 = 38 pixels with the
    // default measures, instead of 20.
    const bool smart = in.smart && in.type == BannerAdTypes::BANNER;
    switch (rule) {
        case 1:
            v.labelX = smart ? x + w - (bw + lw + fs) : x + w - lw;
            v.labelY = smart ? y + h - (bw + fs) : y + (h - bw - fs);
            break;
        case 2:
            v.labelX = smart ? x + w - (bw + lw + fs) : x + w - lw;
            v.labelY = y + bw;
            break;
        case 3:
            v.labelX = x + w - lw;
            v.labelY = y + (h - bw - 12);
            break;
        case 4:
            v.labelX = x + bw;
            v.labelY = y + (h - bw - fs);
            break;
        case 5:
            v.labelX = x + w - lw;
            v.labelY = y + bw;
            break;
        case 6:
            v.labelX = x + bw;
            v.labelY = y + bw;
            break;
    }
    // Comes after the label step, so the label keeps the x worked out from the table's position.
    if (in.type == BannerAdTypes::ADAPTIVE) v.posX = 0;
    return v;
}

BackdropOnScreen KeepBackdropOnScreen(engine::Rect image, engine::Rect label, float w, float h) {
    auto fit = [](float& at, float& size, float limit) {
        const float before = at;
        // Shrinking first keeps limit - size from going negative, which clamp needs for a valid
        // range. A panel at x = -15, 1110 wide, on a 1080 screen becomes 1080 wide at 0, and the
        // returned 15 is added to the label.
        size = std::min(size, limit);
        at = std::clamp(at, 0.0f, limit - size);
        return at - before;
    };
    const float dx = fit(image.x, image.width, w);
    const float dy = fit(image.y, image.height, h);
    label.x += dx;
    label.y += dy;
    return {image, label};
}
