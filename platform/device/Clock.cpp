/*
 * Builds the local wall clock time from the system clock and the zone offset in force at that
 * moment. Now() starts from the fixed time if there is one, else from SystemNow(), and adds
 * offset_ to either. UtcNow() is derived from Now(), so a fixed time or an offset moves both.
 */
#include "platform/device/Clock.h"

#include <chrono>
#include <ctime>

#include "platform/core/Log.h"

namespace engine {

namespace {
// Ticks between 0001-01-01 and 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
}  // namespace

Clock::Clock(World&) {}

DateTime Clock::SystemNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    // Nanoseconds / 100 gives 100 ns ticks; the constant then moves the zero from 1970 to year 1.
    int64_t utcTicks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100 + kUnixEpochTicks;
    std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    // tm_gmtoff is in seconds east of UTC: 7200 gives 120 minutes.
    int offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
    return DateTime::FromTicks(utcTicks + offsetMinutes * TimeSpan::kTicksPerMinute, DateTimeKind::Local,
                               offsetMinutes);
}

DateTime Clock::Now() const { return (fixed_ ? *fixed_ : SystemNow()) + offset_; }

DateTime Clock::UtcNow() const {
    DateTime now = Now();
    return DateTime::FromTicks(now.ticks() - now.offsetMinutes() * TimeSpan::kTicksPerMinute, DateTimeKind::Utc);
}

bool Clock::SetFixed(const std::string& iso8601) {
    auto parsed = DateTime::Parse(iso8601);
    if (!parsed) {
        Log::Warning("Clock: \"" + iso8601 + "\" is not an ISO 8601 date and time; the clock is unchanged");
        return false;
    }
    // A time without a zone is read as local time with the device's offset.
    if (parsed->kind() == DateTimeKind::Unspecified)
        parsed = DateTime::FromTicks(parsed->ticks(), DateTimeKind::Local, SystemNow().offsetMinutes());
    fixed_ = *parsed;
    return true;
}

}  // namespace engine
