// Where a banner backdrop and its label go: the placement table by ad
// position, orientation and safe area. GUI pixels: x from the left edge, y
// from the top edge downwards. Halving is integer division, done before the
// subtraction, as the backdrop has always been placed.
#pragma once
#include "banner/BannerAdSettings.h"
#include "platform/sdk/ads/AdTypes.h"

struct BannerPositionValues {
    float posX = 0, posY = 0;      // top-left corner of the backdrop
    float labelX = 0, labelY = 0;  // top-left corner of the label
};

struct BannerPlacementInput {
    engine::AdPosition position = engine::AdPosition::Top;
    int imageWidth = 0, imageHeight = 0;
    BannerAdTypes type = BannerAdTypes::BANNER;
    int screenWidth = 0, screenHeight = 0;
    bool portrait = true;
    float safeX = 0, safeY = 0;  // x and y of the last applied safe area
    int borderWidth = 3;
    int labelWidth = 20;
    int labelFontSize = 15;
    bool smart = false;  // the ad manager's HasSmartbanner (counts for BANNER only)
};

BannerPositionValues PlaceBannerBackdrop(const BannerPlacementInput& in);

// The rectangles a backdrop and its label are drawn at, kept wholly on a
// screen of w x h pixels: a backdrop that crosses an edge moves in (one
// wider or taller than the screen is drawn at the screen's size), and the
// label moves with it, so it keeps its corner.
struct BackdropOnScreen {
    engine::Rect image;
    engine::Rect label;
};
BackdropOnScreen KeepBackdropOnScreen(engine::Rect image, engine::Rect label, float w, float h);
