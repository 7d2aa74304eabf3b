// The small record kept beside each finished case's picture: which case
// model it was, when it was finished and the coins it paid. Stored as
// "key=value" lines; keys it does not know are skipped, so a later game can
// add some.
#pragma once
#include <optional>
#include <string>
#include <string_view>

struct GalleryRecord {
    int caseIndex = 0;  // in the case catalogue
    std::string date;   // ISO 8601, the game clock's local time
    int coins = 0;      // the completion panel's reward as credited
    bool operator==(const GalleryRecord&) const = default;
};

std::string FormatGalleryRecord(const GalleryRecord& record);
// Nothing, with the reason in `error`, for a record that is damaged: a
// missing or unreadable value, or one out of range.
std::optional<GalleryRecord> ParseGalleryRecord(std::string_view text, std::string& error);
