// What the game's small stores (preferences, the consent answer, a submitted
// review) share about their file: looking at it without ever throwing, and
// keeping a damaged or strange one aside under another name so that a fresh
// one can be written and nothing is lost.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine::StoreFile {

enum class Found {
    Missing,     // a fresh installation
    Contents,    // read; `contents` holds it
    Strange,     // a FIFO, a device, too large, or a link that leads nowhere readable: to be kept aside
    Unreadable,  // cannot be examined or read (a directory, no permission, a name too long): left in place
};

struct Examined {
    Found found = Found::Missing;
    std::string contents;
    std::string error;  // why, unless Missing or Contents
    bool link = false;  // the name is a symbolic link (read through when it leads to a regular file)
};

// Never blocks on a FIFO, never reads more than maxBytes + 1 bytes.
Examined Examine(const std::filesystem::path& file, size_t maxBytes);

// Renames `file` to "<file>.damaged-<YYYYMMDD-HHMMSS>" (with "-2", "-3"...
// when that name is taken, so an older copy is never replaced). A link is
// moved itself, never what it points at. False, with the reason, when no
// free name can be checked or the rename fails.
bool KeepAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& error);

}  // namespace engine::StoreFile
