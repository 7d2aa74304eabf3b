// Pictures drawn once and kept: a batch of art jobs (the common art, one
// case's set) is read back from "<cache folder>/<batch>.art" when that file
// was written by this very build of the game's art, and otherwise drawn and
// written there. The file's key is the program's build identity and cairo's
// version, so any change to the code that draws (new art included) makes
// every kept file stale without anyone bumping a number. A file that is
// missing, short, damaged, stale or holds other sizes is a miss: the batch is
// drawn, never taken on trust. Files go through the atomic writer.
//
// Off until a folder is set (tests, the browser, --no-art-cache).
#pragma once
#include <filesystem>
#include <string>

#include "content/art/kit/ParallelDraw.h"

namespace content::art {

// Empty: no cache. Cases beyond `keptCases` files are removed, oldest first.
void SetArtCacheFolder(const std::filesystem::path& folder);
const std::filesystem::path& ArtCacheFolder();

// RunJobs, through the cache when one is set. "common" or "case3". With
// `bytesInFile`, the pictures' bytes stay in the kept file until something
// first needs them (a case's layer images, most of which a decoration never
// uses); the jobs must then stay callable for as long as the pictures live,
// since a file changed meanwhile draws the picture again.
void RunCachedJobs(const ArtJobs& jobs, const std::string& batch, bool bytesInFile = false);

// What the last RunCachedJobs did, for tests and benchmarks.
enum class ArtCacheOutcome { Off, Hit, Miss };
ArtCacheOutcome LastArtCacheOutcome();

// The key a file must carry to be read (the build's identity).
const std::string& ArtCacheKey();

}  // namespace content::art
