#include "content/art/common/CommonArtDrawing.h"

#include "content/art/common/CommonArtJobs.h"
#include "content/art/kit/ArtCache.h"
#include "content/art/kit/CairoKit.h"
#include "platform/render/Painter.h"

namespace content {

using namespace content::art;

CommonArt DrawCommonArt() {
    // Text is set up once here, before the workers share the font caches.
    {
        engine::Painter warm(8, 8);
        TextWidth(warm.cairo(), "Aa", {});
    }
    CommonArt art;
    ArtJobs jobs;
    QueueToolArt(art.tools, jobs);
    QueueEffectArt(art.effects, jobs);
    QueueMachineArt(art.machines, jobs);
    QueueItemThumbnails(art.items, jobs);
    QueueStickers(art.items.stickers, jobs);
    QueueCharms(art.items.charms, jobs);
    QueueUiIcons(art.ui, jobs);
    QueueUiFrames(art.ui, jobs);
    QueueLogo(art.ui.logo, jobs);
    QueueShowArt(art.show, jobs);
    QueueBackgrounds(art.backgrounds, jobs);
    // Pictures not shown yet stay on file until they are.
    RunCachedJobs(jobs, "common", /*bytesInFile=*/true);
    FinishBackgrounds(art.backgrounds);
    return art;
}

}  // namespace content
