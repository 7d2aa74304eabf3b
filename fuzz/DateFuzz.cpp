// The round-trip date form the daily rewards store ("LastRewardTime"):
// whatever text parses, its round-trip form parses back to the same instant
// and zone and writes the same text again; no text may crash the parser.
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
    fuzz::Check(again->ticks() == parsed->ticks() && again->kind() == parsed->kind() &&
                    again->offsetMinutes() == parsed->offsetMinutes(),
                "the round-trip form keeps the instant and the zone");
    fuzz::Check(again->RoundTrip() == written, "the round-trip form is stable");
    // The calendar works out elapsed time from it: both sides of a
    // difference must stay in range.
    (void)(*again - *parsed);
    (void)(*parsed + engine::TimeSpan::FromHours(48));
    return 0;
}
