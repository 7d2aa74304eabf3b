// Replacing a file so that a crash or a kill at any moment leaves either the
// old file or the new one, whole: write a temporary file in the same
// directory, flush it to the disk, rename it over the old one, then flush the
// directory so the rename itself survives a power cut. Used for every file the
// game writes: preferences, the outside services' stores, screenshots,
// recordings.
//
// The temporary file gets a random name and is created exclusively without
// following links, so nothing planted under a name the writer might use is
// ever written through. A target that exists and is not a regular file (a
// device, a FIFO, a directory, a symbolic link) is refused: it stays as it is.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Files anyone may read (pictures, recordings).
    static constexpr unsigned kShared = 0644;
    // Files of the player's own state (preferences, consent, review).
    static constexpr unsigned kPrivate = 0600;

    // Creates the directory when missing. On failure returns false with a
    // readable reason in `error`; the old file is then untouched.
    static bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error,
                      unsigned mode = kShared);
    // The same into a directory that must exist already (a screenshot or a
    // recording goes where it was asked to, or nowhere).
    static bool Replace(const std::filesystem::path& file, std::string_view contents, std::string& error,
                        unsigned mode = kShared);

    // Removes temporary files ("<file>.tmp.<pid>.<random>") that killed
    // processes left next to `file`.
    static void RemoveStaleTemps(const std::filesystem::path& file);

    enum class ReadStatus {
        Ok,
        Failed,      // missing, a directory, or an error while reading
        NotRegular,  // a FIFO, a device or a socket: never opened for reading
        TooLarge,    // more than maxBytes
    };
    // Reads a whole regular file of at most maxBytes. Never blocks on a FIFO
    // and never reads more than maxBytes + 1 bytes, whatever is there. The
    // reason is in `error` unless the status is Ok.
    static ReadStatus Read(const std::filesystem::path& file, std::string& contents, std::string& error,
                           size_t maxBytes = SIZE_MAX - 1);
};

}  // namespace engine
