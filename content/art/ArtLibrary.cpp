/*
 * Draws art at the first request and hands out the kept copy afterwards. Case numbers pass through
 * one check before they index the caches. A case set is owned by current_ and by its users, while
 * cases_ only watches it.
 */
#include "content/art/ArtLibrary.h"

#include "content/art/common/CommonArtDrawing.h"
#include "decorate/CaseIndex.h"
#include "platform/core/Log.h"

namespace content {

ArtLibrary& ArtLibrary::Shared() {
    static ArtLibrary library;
    return library;
}

int ArtLibrary::CheckedCase(int caseIndex) {
    if (IsCaseIndex(caseIndex, kCaseCount)) return caseIndex;
    engine::Log::Error("There is no case " + std::to_string(caseIndex) + " in the catalogue; using case 0");
    return 0;
}

const CommonArt& ArtLibrary::Common() {
    if (!common_) common_.emplace(DrawCommonArt());
    return *common_;
}

std::shared_ptr<const CaseArt> ArtLibrary::Case(int caseIndex) {
    caseIndex = CheckedCase(caseIndex);
    std::shared_ptr<const CaseArt> set = cases_[size_t(caseIndex)].lock();
    if (!set) {
        set = std::make_shared<const CaseArt>(DrawCaseArt(caseIndex));
        cases_[size_t(caseIndex)] = set;
    }
    // This drops the library's hold on the previous set: after case 3 then 5, asking for 3 again
    // redraws it unless a caller still holds it.
    current_ = set;
    return set;
}

SpriteRef ArtLibrary::LayerImage(int caseIndex, LayerKind kind, int index) {
    std::shared_ptr<const CaseArt> set = Case(caseIndex);
    const SpriteList& list = set->Layers(kind);
    if (index < 0 || index >= int(list.size())) {
        engine::Log::Error(std::string("There is no ") + LayerKindName(kind) + " item " + std::to_string(index) +
                           "; using item 0");
        index = 0;
    }
    // An empty list has no item 0 either, so the result is null.
    return list.empty() ? nullptr : list[size_t(index)];
}

SpriteRef ArtLibrary::CasePreview(int caseIndex) {
    caseIndex = CheckedCase(caseIndex);
    SpriteRef& preview = previews_[size_t(caseIndex)];
    if (!preview) preview = DrawCasePreview(caseIndex);
    return preview;
}

void ArtLibrary::ReleaseCases() { current_.reset(); }

// Ends the life of the object Common() returned, so no reference to it may be used after this
// call.
void ArtLibrary::ReleaseAll() {
    current_.reset();
    common_.reset();
    for (auto& p : previews_) p = nullptr;
}

}  // namespace content
