// A signed duration in ticks of 100 ns, the resolution of the round-trip date
// form ("2026-12-23T10:00:00.0000000+01:00") that stored dates use.
#pragma once
#include <compare>
#include <cstdint>

namespace engine {

// Stores a single signed tick count and works out everything else from it. The factories scale a
// number of days, hours, minutes or seconds into ticks, and the accessors divide the count back
// into parts or totals. Arithmetic gives a new span, except += and -=, which change the span in
// place.
class TimeSpan {
public:
    // Each larger unit is built from the one below; a day comes to 864,000,000,000 ticks, which
    // needs 64 bits.
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // The 64-bit constants widen each int before it is multiplied. Parts may exceed a clock's
    // range: (1, 90, 0) is 2.5 hours, or 90,000,000,000 ticks.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    // The cast drops a fraction of a tick toward zero.
    static constexpr TimeSpan FromDays(double d) { return TimeSpan(static_cast<int64_t>(d * kTicksPerDay)); }
    static constexpr TimeSpan FromHours(double h) { return TimeSpan(static_cast<int64_t>(h * kTicksPerHour)); }
    static constexpr TimeSpan FromMinutes(double m) { return TimeSpan(static_cast<int64_t>(m * kTicksPerMinute)); }
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * kTicksPerSecond)); }
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr int64_t ticks() const { return ticks_; }
    // Components, truncated toward zero (negative spans give negative parts).
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    // What is left after whole days, -23 to 23: 26.5 hours give Days() 1, Hours() 2 and Minutes()
    // 30.
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    // Totals as fractions.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    // The whole span in one unit: 90 minutes give 1.5 here, but 1 from Hours().
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    TimeSpan& operator+=(TimeSpan o) {
        ticks_ += o.ticks_;
        return *this;
    }
    TimeSpan& operator-=(TimeSpan o) {
        ticks_ -= o.ticks_;
        return *this;
    }
    // Defaulting <=> also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

}  // namespace engine
