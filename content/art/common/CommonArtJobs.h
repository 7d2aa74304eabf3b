// How each group of the common art queues its pictures (one file per group).
// Offsets and other numbers are filled in at once; sprites when the jobs run.
#pragma once
#include "content/art/common/CommonArt.h"
#include "content/art/kit/ParallelDraw.h"

namespace content::art {

void QueueToolArt(ToolArt& out, ArtJobs& jobs);
void QueueEffectArt(EffectArt& out, ArtJobs& jobs);
void QueueMachineArt(MachineArt& out, ArtJobs& jobs);
void QueueItemThumbnails(ItemArt& out, ArtJobs& jobs);
void QueueStickers(SpriteList& out, ArtJobs& jobs);
void QueueCharms(SpriteList& out, ArtJobs& jobs);
void QueueUiIcons(UiArt& out, ArtJobs& jobs);
void QueueUiFrames(UiArt& out, ArtJobs& jobs);
void QueueLogo(SpriteRef& out, ArtJobs& jobs);
void QueueShowArt(ShowArt& out, ArtJobs& jobs);
void QueueBackgrounds(BackgroundArt& out, ArtJobs& jobs);
// Sprites that share a texture drawn by a job, made once the jobs have run.
void FinishBackgrounds(BackgroundArt& out);

}  // namespace content::art
