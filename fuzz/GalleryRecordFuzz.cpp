// The record kept beside each finished case's picture (read back from disk,
// where anything can happen to it): no text may crash the reader, and a
// record it accepts writes out as text that reads back the same.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "gallery/GalleryRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto record = ParseGalleryRecord(text, error);
    if (!record) {
        fuzz::Check(!error.empty(), "a refused record says why");
        return 0;
    }
    const auto again = ParseGalleryRecord(FormatGalleryRecord(*record), error);
    fuzz::Check(again && *again == *record, "a written record reads back the same");
    return 0;
}
