// The round-trip date form the daily rewards store ("LastRewardTime"):
// whatever text parses, its round-trip form parses back to the same instant
// and zone (an offset beyond +-14:00 is written in UTC) and writes the same
// text again; no text may crash the parser. The calendar's arithmetic on it
// stays defined across the whole range of a stored "DebugTime" and of the
// tick range (the sanitizers check it).
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/device/DateTime.h"

using engine::DateTime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<DateTime> parsed = DateTime::Parse(text);
    if (!parsed) return 0;
    const std::string written = parsed->RoundTrip();
    std::optional<DateTime> again = DateTime::Parse(written);
    fuzz::Check(again.has_value(), "the round-trip form parses");
    const bool zoneKept = parsed->offsetMinutes() <= DateTime::kMaxOffsetMinutes &&
                          parsed->offsetMinutes() >= -DateTime::kMaxOffsetMinutes;
    fuzz::Check(*again - *parsed == engine::TimeSpan::Zero(), "the round-trip form keeps the instant");
    fuzz::Check(!zoneKept || (again->ticks() == parsed->ticks() && again->kind() == parsed->kind() &&
                              again->offsetMinutes() == parsed->offsetMinutes()),
                "the round-trip form keeps the zone");
    fuzz::Check(again->RoundTrip() == written, "the round-trip form is stable");
    // The calendar works out elapsed time from it, with a stored offset in
    // whole hours and a span of ticks taken from the input's last bytes.
    int64_t ticks = 0;
    std::memcpy(&ticks, data + (size >= 8 ? size - 8 : 0), size >= 8 ? 8 : 0);
    for (double hours : {0.0, 48.0, -48.0, double(std::numeric_limits<int>::max()),
                         double(std::numeric_limits<int>::min())}) {
        const engine::TimeSpan debug = engine::TimeSpan::FromHours(hours);
        const DateTime shifted = *again + debug;
        (void)(shifted - *parsed);
        (void)((*parsed - shifted) - debug + engine::TimeSpan::FromHours(24));
        (void)again->TryAdd(debug);
        (void)(shifted - engine::TimeSpan(ticks)).RoundTrip();
        (void)(shifted + engine::TimeSpan(ticks)).RoundTrip();
        (void)(engine::TimeSpan(ticks) - debug).Duration().TotalHours();
    }
    return 0;
}
