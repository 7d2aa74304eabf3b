/*
 * Checks dates as they are stored and computed with: text is parsed and written back in a
 * round-trip form, spans are added and subtracted, and values with zones are compared as instants.
 * The Clock tests build on the same types, first with a fixed time whose output is known to the
 * digit, then with the system clock, where the shifted time can only be held between bounds. Sums
 * at the extremes must end at a limit instead of wrapping.
 */
#include "platform/device/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/World.h"
#include "platform/device/Clock.h"

using namespace engine;

TEST(DateTimeTest, ParsesIso8601AndWritesTheRoundTripForm) {
    struct Case {
        const char* text;
        const char* roundTrip;  // null: does not parse
    };
    // Missing parts are filled in: a date alone means midnight, and .5 is padded to seven digits.
    // Cutting the eighth digit matters in the leap-day case, since rounding .99999999 up would
    // carry into 1 March. Offsets must be complete, so a bare + or +01: is refused, as is hour 24.
    const Case cases[] = {
        {"2026-12-23T10:00:00", "2026-12-23T10:00:00.0000000"},
        {"2026-12-23T10:00:00Z", "2026-12-23T10:00:00.0000000Z"},
        {"2026-12-23T10:00:00.1234567+01:00", "2026-12-23T10:00:00.1234567+01:00"},
        {"2026-12-23T10:00:00.5-05:30", "2026-12-23T10:00:00.5000000-05:30"},
        {"2024-02-29T23:59:59.99999999", "2024-02-29T23:59:59.9999999"},  // extra digits dropped
        {"2026-12-23", "2026-12-23T00:00:00.0000000"},
        {"2026-12-23T10:00", "2026-12-23T10:00:00.0000000"},
        {"2025-02-29T00:00:00", nullptr},  // not a leap year
        {"2026-13-01T00:00:00", nullptr},
        {"2026-12-23T24:00:00", nullptr},
        {"2026-12-23T10:00:00+", nullptr},
        {"2026-12-23T10:00:00+01:", nullptr},
        {"2026-12-23T10:00:00 trailing", nullptr},
        {"23/12/2026", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        auto parsed = DateTime::Parse(c.text);
        if (!c.roundTrip) {
            EXPECT_FALSE(parsed) << c.text;
            continue;
        }
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->RoundTrip(), c.roundTrip) << c.text;
        // The written form must be stable: parsing it and writing it again may change nothing.
        EXPECT_EQ(DateTime::Parse(parsed->RoundTrip())->RoundTrip(), c.roundTrip) << c.text;
    }
}

TEST(DateTimeTest, CalendarFieldsAndArithmetic) {
    DateTime d(2026, 12, 31, 23, 30, 15);
    DateTime next = d + TimeSpan::FromHours(1);
    EXPECT_EQ(next.Year(), 2027);
    EXPECT_EQ(next.Month(), 1);
    EXPECT_EQ(next.Day(), 1);
    EXPECT_EQ(next.Hour(), 0);
    EXPECT_EQ(next.Minute(), 30);
    EXPECT_EQ(next.Second(), 15);
    EXPECT_EQ((next - d).TotalHours(), 1.0);
    // 2024 is a leap year, so 29 February lies between the two dates.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan::FromDays(2));

    TimeSpan span = TimeSpan::FromDays(1) + TimeSpan(3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 4);
    EXPECT_EQ(span.Seconds(), 5);
    // The fields above are parts, not totals: the whole span is 27 h 4 min 5 s. Negated, that is
    // about -27.07 hours, and the cast cuts towards zero to -27.
    EXPECT_EQ(static_cast<int>((-span).TotalHours()), -27);

    // The earliest date saturates rather than wrapping around.
    EXPECT_EQ((DateTime::MinValue() - TimeSpan::FromDays(1)).ticks(), 0);
}

TEST(DateTimeTest, DatesWithZonesCompareAsInstants) {
    auto berlin = *DateTime::Parse("2026-12-23T10:00:00+01:00");
    auto utc = *DateTime::Parse("2026-12-23T09:00:00Z");
    auto newYork = *DateTime::Parse("2026-12-23T04:00:00-05:00");
    EXPECT_EQ(berlin, utc);
    EXPECT_EQ(berlin, newYork);
    EXPECT_EQ((berlin - *DateTime::Parse("2026-12-22T10:00:00+01:00")).TotalHours(), 24.0);
    // Without a zone, wall clocks are compared.
    EXPECT_EQ((*DateTime::Parse("2026-12-23T10:00:00") - *DateTime::Parse("2026-12-23T09:00:00")).TotalHours(), 1.0);
}

TEST(ClockTest, FixedClockWithOffset) {
    World world;
    auto& clock = world.Service<Clock>();
    ASSERT_TRUE(clock.SetFixed("2026-12-23T10:00:00+01:00"));
    EXPECT_EQ(clock.Now().RoundTrip(), "2026-12-23T10:00:00.0000000+01:00");
    EXPECT_EQ(clock.UtcNow().RoundTrip(), "2026-12-23T09:00:00.0000000Z");

    // 25 hours on from 10:00 on the 23rd is 11:00 on the 24th; the result keeps the +01:00 of the
    // fixed time.
    clock.SetOffset(TimeSpan::FromHours(25));
    EXPECT_EQ(clock.Now().RoundTrip(), "2026-12-24T11:00:00.0000000+01:00");

    // Has to exist before the failing call to catch its warning. The refused text leaves both the
    // fixed time and the 25-hour offset in force.
    LogCapture log;
    EXPECT_FALSE(clock.SetFixed("tomorrow"));
    EXPECT_EQ(clock.Now().RoundTrip(), "2026-12-24T11:00:00.0000000+01:00") << "a bad date leaves the clock as it was";
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Clock: \"tomorrow\" is not an ISO 8601 date and time; the clock is unchanged"));
}

TEST(ClockTest, RealClockPlusOffset) {
    World world;
    auto& clock = world.Service<Clock>();
    // Read before the shifted time, so the difference does not fall below two days while the clock
    // runs forward; the five seconds allow for a slow machine.
    DateTime before = Clock::SystemNow();
    clock.SetOffset(TimeSpan::FromDays(2));
    DateTime shifted = clock.Now();
    TimeSpan ahead = shifted - before;
    EXPECT_GE(ahead, TimeSpan::FromDays(2));
    EXPECT_LT(ahead, TimeSpan::FromDays(2) + TimeSpan::FromSeconds(5));
    EXPECT_EQ(shifted.kind(), DateTimeKind::Local);

    // A zone-less fixed time is read as local time.
    clock.SetOffset({});
    ASSERT_TRUE(clock.SetFixed("2026-06-01T08:00:00"));
    EXPECT_EQ(clock.Now().kind(), DateTimeKind::Local);
    EXPECT_EQ(clock.Now().Hour(), 8);
    clock.ClearFixed();
    EXPECT_FALSE(clock.isFixed());
}

// Stored values may be anything: no sum, difference or conversion of the
// extremes overflows (UBSan checks it under make test-asan), and each lands
// at the end of the range it heads for.
TEST(DateTimeTest, ArithmeticAtTheExtremesSaturatesTowardsTheRightEnd) {
    const int64_t kMin = std::numeric_limits<int64_t>::min(), kMax = std::numeric_limits<int64_t>::max();
    const DateTime mid(2026, 12, 23, 10, 0, 0, DateTimeKind::Local, 60);
    struct Case {
        const char* what;
        DateTime got;
        DateTime expected;
    };
    // The int-limit hours are about 245,000 years, far past year 9999. Subtracting the smallest
    // span is the awkward case: its negation does not fit in int64_t, so minus cannot simply add
    // the negated ticks.
    const Case cases[] = {
        {"plus the largest span", mid + TimeSpan(kMax), DateTime::MaxValue()},
        {"plus the smallest span", mid + TimeSpan(kMin), DateTime::MinValue()},
        {"minus the largest span", mid - TimeSpan(kMax), DateTime::MinValue()},
        {"minus the smallest span", mid - TimeSpan(kMin), DateTime::MaxValue()},
        {"plus int-limit hours", mid + TimeSpan::FromHours(2147483647), DateTime::MaxValue()},
        {"minus int-limit hours", mid - TimeSpan::FromHours(2147483647), DateTime::MinValue()},
        {"plus negative int-limit hours", mid + TimeSpan::FromHours(-2147483648.0), DateTime::MinValue()},
        {"minus negative int-limit hours", mid - TimeSpan::FromHours(-2147483648.0), DateTime::MaxValue()},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got.ticks(), c.expected.ticks()) << c.what;

    EXPECT_EQ((-TimeSpan(kMin)).ticks(), kMax);
    EXPECT_EQ(TimeSpan(kMin).Duration().ticks(), kMax);
    EXPECT_EQ((TimeSpan(kMax) + TimeSpan(1)).ticks(), kMax);
    EXPECT_EQ((TimeSpan(kMin) - TimeSpan(1)).ticks(), kMin);
    // With ten million ticks to the second, 2147483647 hours come to about 7.7e19, over the
    // int64_t limit of about 9.2e18.
    EXPECT_EQ(TimeSpan(2147483647, 0, 0).ticks(), kMax);
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()).ticks(), 0);
    // TryAdd gives an empty result when the sum leaves the calendar, where + would saturate.
    EXPECT_FALSE(mid.TryAdd(TimeSpan::FromHours(2147483647)));
    EXPECT_FALSE(mid.TryAdd(TimeSpan::FromHours(-2147483648.0)));
    EXPECT_EQ(mid.TryAdd(TimeSpan::FromHours(24)), mid + TimeSpan::FromDays(1));
}

// A device may report an offset no zone has (TZ=UTC+15): the stored claim
// must still read back as the same instant.
TEST(DateTimeTest, AnOffsetBeyondFourteenHoursIsWrittenAsTheSameInstantInAReadableForm) {
    for (int offset : {-15 * 60, 15 * 60, -24 * 60 + 1, 14 * 60 + 30}) {
        // The ticks are wall-clock time: 10:00 at -15 hours is 01:00 UTC on the next day. The text
        // may name another offset, so the checks are that it parses to the same instant and writes
        // itself again unchanged.
        const DateTime local = DateTime::FromTicks(DateTime(2026, 12, 23, 10, 0, 0).ticks(), DateTimeKind::Local, offset);
        const std::string text = local.RoundTrip();
        auto back = DateTime::Parse(text);
        ASSERT_TRUE(back) << offset << " minutes written as " << text;
        EXPECT_EQ(*back - local, TimeSpan::Zero()) << text;
        EXPECT_EQ(back->RoundTrip(), text);
    }
    const DateTime kept = DateTime::FromTicks(DateTime(2026, 12, 23).ticks(), DateTimeKind::Local, -14 * 60);
    EXPECT_EQ(kept.RoundTrip(), "2026-12-23T00:00:00.0000000-14:00");
    // An instant before year 1 or after 9999 is no date the calendar can use.
    EXPECT_FALSE(DateTime::Parse("0001-01-01T00:00:00+01:00"));
    // 23:00 at -02:00 is 01:00 UTC on the first day of year 10000.
    EXPECT_FALSE(DateTime::Parse("9999-12-31T23:00:00-02:00"));
}
