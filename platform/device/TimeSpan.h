// A signed duration in ticks of 100 ns, the resolution of the round-trip date
// form ("2026-12-23T10:00:00.0000000+01:00") that stored dates use.
// Arithmetic saturates at the ends of the tick range instead of overflowing:
// spans come from stored values, which may be anything.
#pragma once
#include <compare>
#include <cstdint>
#include <limits>

namespace engine {

namespace timespan_detail {
inline constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
// Both operands have the same sign whenever a sum overflows, so the sign of b alone tells which
// end was passed: kMax + 1 stays kMax.
constexpr int64_t Add(int64_t a, int64_t b) {
    int64_t r = 0;
    return __builtin_add_overflow(a, b, &r) ? (b > 0 ? kMax : kMin) : r;
}
// A difference overflows only when the signs differ, counting 0 as positive; a negative b means
// the result was too large, so 0 - kMin gives kMax.
constexpr int64_t Sub(int64_t a, int64_t b) {
    int64_t r = 0;
    return __builtin_sub_overflow(a, b, &r) ? (b < 0 ? kMax : kMin) : r;
}
// A zero factor cannot overflow, so comparing the two signs is enough to pick the end.
constexpr int64_t Mul(int64_t a, int64_t b) {
    int64_t r = 0;
    return __builtin_mul_overflow(a, b, &r) ? ((a < 0) != (b < 0) ? kMin : kMax) : r;
}
// A count of ticks as a double, clamped to the range (NaN gives 0).
constexpr int64_t FromDouble(double ticks) {
    // NaN is the one value unequal to itself; it passes both range checks below, and casting it
    // would be undefined.
    if (ticks != ticks) return 0;
    // As a double this bound is 2^63, one above kMax, so the test must be >= to keep that value
    // from the cast.
    if (ticks >= 9.2233720368547758e18) return kMax;
    if (ticks <= -9.2233720368547758e18) return kMin;
    return static_cast<int64_t>(ticks);
}
}  // namespace timespan_detail

class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Parts may be negative or exceed their usual range: (1, 90, 0) is 2.5 hours. Each step
    // saturates by itself, so a negative part added after a clamp counts back from the end.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(timespan_detail::Add(timespan_detail::Add(timespan_detail::Mul(hours, kTicksPerHour),
                                                           timespan_detail::Mul(minutes, kTicksPerMinute)),
                                      timespan_detail::Mul(seconds, kTicksPerSecond))) {}

    // The product is formed as a double, so a huge argument reaches the clamp instead of
    // overflowing an integer. Fractions of a tick are cut off toward zero.
    static constexpr TimeSpan FromDays(double d) { return TimeSpan(timespan_detail::FromDouble(d * kTicksPerDay)); }
    static constexpr TimeSpan FromHours(double h) { return TimeSpan(timespan_detail::FromDouble(h * kTicksPerHour)); }
    static constexpr TimeSpan FromMinutes(double m) {
        return TimeSpan(timespan_detail::FromDouble(m * kTicksPerMinute));
    }
    static constexpr TimeSpan FromSeconds(double s) {
        return TimeSpan(timespan_detail::FromDouble(s * kTicksPerSecond));
    }
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr int64_t ticks() const { return ticks_; }
    // Components, truncated toward zero (negative spans give negative parts).
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    // The remainder keeps the sign of the ticks: -90 minutes gives Hours() -1 and Minutes() -30.
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    // Totals as fractions.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    // Whole and fractional part together, so 90 minutes gives 1.5. Beyond 2^53 ticks the
    // conversion to double may round.
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    // The lowest tick count has no positive counterpart, so its duration is kMax, one tick short.
    constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? timespan_detail::Sub(0, ticks_) : ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(timespan_detail::Sub(0, ticks_)); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(timespan_detail::Add(ticks_, o.ticks_)); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(timespan_detail::Sub(ticks_, o.ticks_)); }
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
    // Compares signed ticks, not lengths: -2 hours sorts before 1 hour. Defaulting it also
    // supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

}  // namespace engine
