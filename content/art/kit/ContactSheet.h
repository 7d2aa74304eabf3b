// Contact sheets: pictures laid out in a labelled grid on a checkerboard and
// written as PNG, to look over the art as a whole.
#pragma once
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace content {

struct SheetEntry {
    std::string label;
    engine::AssetRef<engine::Sprite> sprite;
};

struct SheetLayout {
    int cellWidth = 200;
    int cellHeight = 200;
    int columns = 6;
    std::string title;
};

// False (and a logged error) when the file cannot be written.
bool WriteContactSheet(const std::string& path, const std::vector<SheetEntry>& entries, const SheetLayout& layout);

}  // namespace content
