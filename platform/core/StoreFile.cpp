#include "platform/core/StoreFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/core/AtomicFile.h"

namespace engine::StoreFile {
namespace {

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Empty, with the reason, when no name can be checked (a path too long for
// one, say): trying further names would fail the same way.
std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string& error) {
    const std::string base = file.string() + ".damaged-" + Timestamp();
    constexpr int kMaxCopies = 1000;
    for (int n = 1; n <= kMaxCopies; ++n) {
        std::filesystem::path candidate = n == 1 ? base : base + "-" + std::to_string(n);
        std::error_code ec;
        auto type = std::filesystem::symlink_status(candidate, ec).type();
        if (type == std::filesystem::file_type::not_found) return candidate;
        if (ec) {
            error = "no name to keep it under: " + ec.message();
            return {};
        }
    }
    error = "no name to keep it under: " + std::to_string(kMaxCopies) + " copies are kept already";
    return {};
}

}  // namespace

Examined Examine(const std::filesystem::path& file, size_t maxBytes) {
    Examined e;
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(file, ec).type();
    if (type == std::filesystem::file_type::not_found) return e;
    if (ec || type == std::filesystem::file_type::none || type == std::filesystem::file_type::unknown) {
        e.found = Found::Unreadable;
        e.error = "cannot examine " + file.string() + ": " + (ec ? ec.message() : "unknown file type");
        return e;
    }
    e.link = type == std::filesystem::file_type::symlink;
    switch (AtomicFile::Read(file, e.contents, e.error, maxBytes)) {
        case AtomicFile::ReadStatus::Ok: e.found = Found::Contents; break;
        case AtomicFile::ReadStatus::NotRegular:
        case AtomicFile::ReadStatus::TooLarge: e.found = Found::Strange; break;
        // A link that loops or leads nowhere can be moved aside; anything
        // else that cannot be read is left for the player to look at.
        case AtomicFile::ReadStatus::Failed: e.found = e.link ? Found::Strange : Found::Unreadable; break;
    }
    return e;
}

bool KeepAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& error) {
    aside = FreeAsideName(file, error);
    if (aside.empty()) return false;
    if (std::rename(file.c_str(), aside.c_str()) != 0) {
        error = std::strerror(errno);
        aside.clear();
        return false;
    }
    return true;
}

}  // namespace engine::StoreFile
