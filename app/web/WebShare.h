// A kept case's picture handed out of the page: Share gives the PNG file to
// the system's share sheet where the browser can share files (phones), and
// downloads it elsewhere; Download always downloads it.
#pragma once
#include <string>
#include <string_view>

#include "platform/device/PictureShelf.h"

namespace app::web {

struct WebShare {
    static engine::PictureShelf::Outcome Share(const std::string& fileName, std::string_view png);
    static engine::PictureShelf::Outcome Download(const std::string& fileName, std::string_view png);
};

}  // namespace app::web
