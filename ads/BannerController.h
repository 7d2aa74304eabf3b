// A marker the scenes put on objects near a banner; it does nothing.
#pragma once
#include "platform/core/Component.h"

class BannerController : public engine::Component {
public:
    bool bannerCheck = false;
    void Reflect(engine::FieldVisitor& v) override { v.Field("bannerCheck", bannerCheck); }
};
