/*
 * Converts between calendar fields, ISO 8601 text and a single tick count from 0001-01-01, and
 * does date arithmetic on that count. The constructor and Parse check their fields with
 * FieldsValid before TicksOf turns them into ticks; the year, month and day getters go back
 * through CivilFromDays. The stored ticks are the wall clock, and the offset is taken off only
 * where the instant matters: differences between dates, the range check in Parse and far offsets
 * in RoundTrip. Dates made by arithmetic pass through FromTicks, which keeps them within the
 * supported years.
 */
#include "platform/device/DateTime.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"

namespace engine {

namespace {

constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day comes last and shifts no later month.
    // 1970-01-01 becomes y = 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080
    // - 719468 = 0.
    y -= m <= 2;
    // Division truncates towards zero, so a negative year is first moved down by 399 to round
    // towards the earlier era; yoe then stays within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
// Bridges the two day counts: TicksOf subtracts this (-719162) to count from year 1, and the
// getters add it back before calling CivilFromDays.
constexpr int64_t kDaysToYearOne = DaysFromCivil(1, 1, 1);

struct Civil {
    int year;
    unsigned month, day;
};
constexpr Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out so that dividing by 365 gives the year. On the last day of an era,
    // doe = 146096, this is (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be
    // 400, one year too far.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp is 0 for March, so 10 and 11 are January and February. Those belong to the next calendar
    // year, hence the extra one added to y in the result.
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), m, d};
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m indexes the table and must be 1..12; FieldsValid tests the month before its && chain gets
    // to this call.
    return m == 2 && LeapYear(y) ? 29 : kDays[m - 1];
}

bool FieldsValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDaysToYearOne;
    return days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
           second * TimeSpan::kTicksPerSecond;
}

// Reads exactly n digits at text[pos].
bool Digits(const std::string& text, size_t& pos, int n, int& out) {
    // pos moves only after all n digits are read, but out may hold a partial value when this
    // fails.
    if (pos + static_cast<size_t>(n) > text.size()) return false;
    out = 0;
    for (int i = 0; i < n; ++i) {
        char c = text[pos + static_cast<size_t>(i)];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += static_cast<size_t>(n);
    return true;
}
bool Expect(const std::string& text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind, int offsetMinutes)
    : kind_(kind), offsetMinutes_(kind == DateTimeKind::Local ? offsetMinutes : 0) {
    if (!FieldsValid(year, month, day, hour, minute, second)) {
        Log::Error("DateTime: " + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) + " " +
                   std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second) +
                   " is not a valid date and time");
        // ticks_ stays 0 here, while the kind and offset from the initializer list are kept.
        return;
    }
    ticks_ = TicksOf(year, month, day, hour, minute, second);
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind, int offsetMinutes) {
    DateTime d;
    // Ticks are never negative after this, so the getters can use plain division and remainder.
    d.ticks_ = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    d.kind_ = kind;
    d.offsetMinutes_ = kind == DateTimeKind::Local ? offsetMinutes : 0;
    return d;
}

DateTime DateTime::MaxValue() { return FromTicks(kMaxTicks); }

int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay + kDaysToYearOne).year; }
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(ticks_ / TimeSpan::kTicksPerDay + kDaysToYearOne).month);
}
int DateTime::Day() const {
    return static_cast<int>(CivilFromDays(ticks_ / TimeSpan::kTicksPerDay + kDaysToYearOne).day);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Saturate instead of overflowing: far offsets only ever come from tests
    // or damaged stores.
    return FromTicks(timespan_detail::Add(ticks_, span.ticks()), kind_, offsetMinutes_);
}

DateTime DateTime::operator-(TimeSpan span) const {
    return FromTicks(timespan_detail::Sub(ticks_, span.ticks()), kind_, offsetMinutes_);
}

std::optional<DateTime> DateTime::TryAdd(TimeSpan span) const {
    const int64_t sum = timespan_detail::Add(ticks_, span.ticks());
    // The sum is tested before FromTicks could clamp it. The limits apply to the wall clock, not
    // to the UTC instant.
    if (sum < 0 || sum > kMaxTicks) return std::nullopt;
    return FromTicks(sum, kind_, offsetMinutes_);
}

TimeSpan DateTime::operator-(const DateTime& other) const {
    // 10:00 at +02:00 minus 08:00 UTC is zero, so == and <=>, which are built on this operator,
    // treat the two as equal.
    if (zoneKnown() && other.zoneKnown()) return TimeSpan(utcTicks() - other.utcTicks());
    return TimeSpan(ticks_ - other.ticks_);
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    size_t pos = 0;
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, day))
        return std::nullopt;
    int64_t fraction = 0;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == 't' || text[pos] == ' ')) {
        ++pos;
        if (!Digits(text, pos, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minute))
            return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!Digits(text, pos, 2, second)) return std::nullopt;
            if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
                ++pos;
                int n = 0;
                for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++n)
                    if (n < 7) fraction = fraction * 10 + (text[pos] - '0');
                if (n == 0) return std::nullopt;
                // Scales a short fraction up to ticks: ".5" reads as 5 with n = 1, and six more
                // factors of ten make it 5,000,000.
                for (int k = n; k < 7; ++k) fraction *= 10;
            }
        }
    }
    // Digits only guarantees the number of digits, so a month of 13 can get this far; TicksOf
    // needs real calendar fields. Hour 24 and second 60 are refused too.
    if (!FieldsValid(year, month, day, hour, minute, second)) return std::nullopt;

    DateTimeKind kind = DateTimeKind::Unspecified;
    int offset = 0;
    if (pos < text.size()) {
        char c = text[pos];
        if (c == 'Z' || c == 'z') {
            kind = DateTimeKind::Utc;
            ++pos;
        } else if (c == '+' || c == '-') {
            ++pos;
            int oh, om = 0;
            if (!Digits(text, pos, 2, oh)) return std::nullopt;
            bool colon = Expect(text, pos, ':');
            // Minutes are required after a colon or when any text is left, so "+05", "+0530" and
            // "+05:30" all pass but "+05:" does not.
            if ((colon || pos < text.size()) && !Digits(text, pos, 2, om)) return std::nullopt;
            if (oh > 14 || om > 59) return std::nullopt;
            offset = (c == '-' ? -1 : 1) * (oh * 60 + om);
            kind = DateTimeKind::Local;
        }
    }
    if (pos != text.size()) return std::nullopt;
    const int64_t ticks = TicksOf(year, month, day, hour, minute, second) + fraction;
    // The wall clock can be in range while the instant is not: 0001-01-01T00:00:00+01:00 lies an
    // hour before tick 0 and is refused.
    const int64_t utc = ticks - offset * TimeSpan::kTicksPerMinute;
    if (utc < 0 || utc > kMaxTicks) return std::nullopt;  // the instant is before year 1 or after 9999
    return FromTicks(ticks, kind, offset);
}

std::string DateTime::RoundTrip() const {
    // The recursion ends after one step because the new value's kind is Utc.
    if (kind_ == DateTimeKind::Local && (offsetMinutes_ > kMaxOffsetMinutes || offsetMinutes_ < -kMaxOffsetMinutes))
        return FromTicks(utcTicks(), DateTimeKind::Utc).RoundTrip();
    char buf[48];
    long long fraction = ticks_ % TimeSpan::kTicksPerSecond;
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", Year(), Month(), Day(), Hour(), Minute(),
                  Second(), fraction);
    std::string out = buf;
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        // The sign is written separately because -30 / 60 is 0 and would lose it; -90 gives m = 90
        // and "-01:30".
        int m = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', m / 60, m % 60);
        out += buf;
    }
    return out;
}

}  // namespace engine
