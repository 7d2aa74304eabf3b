// Reading the file where a simulated service keeps what it remembers (the
// consent answer, a submitted review), as the preference store reads its
// own: never a crash, whatever is there.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// True with the contents when the file reads. Otherwise the service starts
// as if nothing were stored: a FIFO, a device, an oversized file or a broken
// link is kept aside with a warning naming both paths; a file that cannot be
// examined or read (a directory, no permission, a name too long) is left in
// place with an error line naming it. A missing file is no message.
bool ReadStoreFile(const char* store, const std::filesystem::path& file, size_t maxBytes, std::string& contents);

}  // namespace engine
