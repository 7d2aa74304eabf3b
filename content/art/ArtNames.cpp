/*
 * Turns an index into a solid colour or a display name. A colour index out of range is logged and
 * replaced by 0, while a bad case index yields "?" without a log line.
 */
#include "content/art/Art.h"
#include "content/art/cases/CaseShapes.h"
#include "content/art/cases/LayerDesigns.h"
#include "platform/core/Log.h"

namespace content {

engine::Color SolidColor(int index) {
    if (index < 0 || index >= kSolidColorCount) {
        engine::Log::Error("There is no solid colour " + std::to_string(index) + "; using colour 0");
        index = 0;
    }
    return art::SolidColorOf(index);
}

std::string ItemName(LayerKind kind, int index) { return art::DesignName(kind, index); }

std::string CaseName(int caseIndex) {
    if (caseIndex < 0 || caseIndex >= kCaseCount) return "?";
    return art::CaseShapeAt(caseIndex).name;
}

}  // namespace content
