// A kept case's picture handed out of the page: Share gives the PNG file to
// the system's share sheet (offered only where the browser can share files,
// on phones; should it refuse at that moment the file is downloaded);
// Download always downloads it.
#pragma once
#include <string>
#include <string_view>

#include "platform/device/PictureShelf.h"

namespace app::web {

struct WebShare {
    static bool CanShareFiles();
    static engine::PictureShelf::Outcome Share(const std::string& fileName, std::string_view png);
    static engine::PictureShelf::Outcome Download(const std::string& fileName, std::string_view png);
};

}  // namespace app::web
