// The local date and time as the game reads it. Now() is the device's clock
// plus an offset, or a fixed time plus the offset when one is set (tests,
// replays, the front end's --date). The offset lets a test move days ahead.
#pragma once
#include <optional>
#include <string>

#include "platform/core/System.h"
#include "platform/device/DateTime.h"
#include "platform/device/TimeSpan.h"

namespace engine {

class Clock : public System {
public:
    explicit Clock(World& world);

    DateTime Now() const;  // local, with the zone's offset
    DateTime UtcNow() const;

    void SetOffset(TimeSpan offset) { offset_ = offset; }
    TimeSpan offset() const { return offset_; }
    void SetFixed(DateTime now) { fixed_ = now; }
    // ISO 8601 text; false, with a warning, when it does not parse.
    bool SetFixed(const std::string& iso8601);
    void ClearFixed() { fixed_.reset(); }
    bool isFixed() const { return fixed_.has_value(); }

    // The device's own clock, without offset or fixed time.
    static DateTime SystemNow();

private:
    std::optional<DateTime> fixed_;
    TimeSpan offset_;
};

}  // namespace engine
