// The preference file decoder under arbitrary bytes. Beyond "no memory
// fault": whatever decodes must encode to a file that decodes to the same
// values, and any bytes must survive escaping and unescaping.
#include <string>
#include <string_view>

#include "fuzz/FuzzTarget.h"
#include "platform/prefs/PrefsFile.h"

using engine::PrefsFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    PrefsFile::Decoded decoded = PrefsFile::Decode(text);
    fuzz::Check(decoded.ok || !decoded.error.empty(), "a refused file says why");
    if (decoded.ok) {
        PrefsFile::Decoded again = PrefsFile::Decode(PrefsFile::Encode(decoded.values));
        fuzz::Check(again.ok, "an encoded store decodes");
        fuzz::Check(again.values == decoded.values, "an encoded store decodes to the same values");
    }

    const std::string escaped = PrefsFile::Escape(text);
    fuzz::Check(escaped.find_first_of(" \n\r") == std::string::npos, "escaped text stays one field");
    std::string back;
    fuzz::Check(PrefsFile::Unescape(escaped, back) && back == text, "escaping round-trips");
    return 0;
}
