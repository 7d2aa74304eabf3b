// The game's art, drawn on demand and kept: the common art (tools, effects,
// items, stickers, charms, interface, show, backgrounds) at its first use,
// and a case's pictures when that case is chosen. Main thread only.
//
//   content::ArtLibrary& art = content::ArtLibrary::Shared();
//   const content::CommonArt& common = art.Common();
//   std::shared_ptr<const content::CaseArt> chosen = art.Case(select);
//   SpriteRef layer = art.LayerImage(select, content::LayerKind::Glitter, 2);
#pragma once
#include <array>
#include <memory>
#include <optional>

#include "content/art/common/CommonArt.h"

namespace content {

class ArtLibrary {
public:
    // The library every world of the process shares: the art does not
    // depend on a world, so it is drawn once per run.
    static ArtLibrary& Shared();

    ArtLibrary() = default;
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // Drawn on the first call; the same object ever after.
    const CommonArt& Common();
    bool hasCommon() const { return common_.has_value(); }

    // One case's set, drawn on the first call for it. The latest case stays
    // cached; an earlier one is kept only while something still holds it, so
    // going back and forth between cases does not pile up sets. An index
    // outside the catalogue is logged and gives case 0.
    std::shared_ptr<const CaseArt> Case(int caseIndex);
    // One layer image of a case; an index outside the kind's items is logged
    // and gives item 0.
    SpriteRef LayerImage(int caseIndex, LayerKind kind, int index);
    // The case as shown on the case selection screen (plain over its camera),
    // UI sprite of native size kCaseCanvasSize; small, kept for every case.
    SpriteRef CasePreview(int caseIndex);
    // Lets go of the cached case sets (not the common art or the previews).
    void ReleaseCases();
    // Lets go of everything, the common art and the previews too, as a new
    // start of the game would find it (benchmarks of the start-up).
    void ReleaseAll();

private:
    static int CheckedCase(int caseIndex);

    std::optional<CommonArt> common_;
    std::shared_ptr<const CaseArt> current_;
    std::array<std::weak_ptr<const CaseArt>, kCaseCount> cases_;
    std::array<SpriteRef, kCaseCount> previews_;
};

}  // namespace content
