// A calendar date and time of day (years 1..9999, 100 ns ticks) with what is
// known of its zone: none, UTC, or local with an offset from UTC.
//
// Text form: ISO 8601, "2026-12-23T10:00:00" with an optional fraction of up
// to seven digits and an optional "Z" or "+hh:mm"/"-hh:mm". RoundTrip() writes
// the full form with seven fraction digits and the zone, and Parse reads it
// back to the same instant.
#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/device/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    // 0001-01-01T00:00:00, zone unspecified.
    constexpr DateTime() = default;
    // Out-of-range fields give MinValue and an error line.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();

    // Nothing when the text is not an ISO 8601 date and time, or names an
    // instant outside the years 1..9999.
    static std::optional<DateTime> Parse(const std::string& text);
    // An offset beyond +-14:00 (which the form does not allow) is written as
    // the same instant in UTC.
    std::string RoundTrip() const;
    static constexpr int kMaxOffsetMinutes = 14 * 60;

    int64_t ticks() const { return ticks_; }  // wall clock ticks since 0001-01-01
    DateTimeKind kind() const { return kind_; }
    int offsetMinutes() const { return kind_ == DateTimeKind::Local ? offsetMinutes_ : 0; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
    DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_, offsetMinutes_); }

    // Clamped to MinValue..MaxValue.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    // Nothing when the result would leave the years 1..9999.
    std::optional<DateTime> TryAdd(TimeSpan span) const;
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    // Between two dates with known zones, the difference of the instants;
    // otherwise of the wall clocks.
    TimeSpan operator-(const DateTime& other) const;
    bool operator==(const DateTime& o) const { return (*this - o).ticks() == 0; }
    std::strong_ordering operator<=>(const DateTime& o) const { return (*this - o).ticks() <=> 0; }

private:
    bool zoneKnown() const { return kind_ != DateTimeKind::Unspecified; }
    int64_t utcTicks() const { return ticks_ - offsetMinutes() * TimeSpan::kTicksPerMinute; }

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    int offsetMinutes_ = 0;
};

}  // namespace engine
