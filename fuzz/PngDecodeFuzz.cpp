// PNG bytes from disk (a kept case's picture): no file may crash the
// decoder or make it allocate past its size limit; what it accepts is a
// texture of the size its header names.
#include <string_view>

#include "fuzz/FuzzTarget.h"
#include "platform/render/PngDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto texture = engine::DecodePng(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", error);
    if (!texture) {
        fuzz::Check(!error.empty(), "a refused picture says why");
        return 0;
    }
    fuzz::Check(texture->width() >= 1 && texture->width() <= engine::kMaxPngSide && texture->height() >= 1 &&
                    texture->height() <= engine::kMaxPngSide,
                "a decoded picture is within the size limit");
    fuzz::Check(texture->pixels().size() == size_t(texture->width()) * texture->height() * 4,
                "a decoded picture has all its pixels");
    return 0;
}
