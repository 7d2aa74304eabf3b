// A fresh directory under the system temp dir, removed with its contents.
#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// A whole file's bytes (empty when it cannot be read).
std::string FileBytes(const std::filesystem::path& file);

}  // namespace testing_support
