#include "content/art/kit/ArtCache.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <cairo.h>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#if defined(__linux__)
#include <elf.h>
#include <link.h>
#endif

namespace content::art {

namespace {

constexpr char kMagic[8] = {'P', 'C', 'A', 'R', 'T', '1', '\0', '\0'};
constexpr int kMaxSide = 8192;
constexpr size_t kMaxFileBytes = size_t(1) << 30;
constexpr size_t kKeptCases = 2;

std::filesystem::path gFolder;
ArtCacheOutcome gLast = ArtCacheOutcome::Off;

#if defined(__linux__)
// The GNU build id of the program: it changes whenever anything linked into it does.
int FindBuildId(dl_phdr_info* info, size_t, void* out) {
    auto& id = *static_cast<std::string*>(out);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) continue;
        const auto* p = reinterpret_cast<const uint8_t*>(info->dlpi_addr + ph.p_vaddr);
        const uint8_t* end = p + ph.p_memsz;
        while (p + sizeof(ElfW(Nhdr)) <= end) {
            const auto* n = reinterpret_cast<const ElfW(Nhdr)*>(p);
            const uint8_t* name = p + sizeof(ElfW(Nhdr));
            const uint8_t* desc = name + ((n->n_namesz + 3) & ~3u);
            if (desc + n->n_descsz > end) break;
            if (n->n_type == NT_GNU_BUILD_ID && n->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                static const char* hex = "0123456789abcdef";
                for (uint32_t k = 0; k < n->n_descsz; ++k) {
                    id += hex[desc[k] >> 4];
                    id += hex[desc[k] & 15];
                }
                return 1;
            }
            p = desc + ((n->n_descsz + 3) & ~3u);
        }
    }
    return 1;  // only the program itself, the first object
}
#endif

std::string MakeKey() {
    std::string id;
#if defined(__linux__)
    dl_iterate_phdr(FindBuildId, &id);
#endif
    if (id.empty()) return {};
    return "build " + id + " cairo " + cairo_version_string();
}

// A 64-bit check over the file, eight bytes a step, so a damaged file is
// told from a good one at a few gigabytes a second.
uint64_t Checksum(const char* data, size_t n) {
    uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, data + i, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    for (; i < n; ++i) h = (h ^ uint8_t(data[i])) * 0x100000001b3ull;
    return h ^ (h >> 29);
}

class Writer {
public:
    template <class T>
    void Put(const T& v) {
        out.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void PutString(const std::string& s) {
        Put(uint32_t(s.size()));
        out += s;
    }
    std::string out;
};

class Reader {
public:
    Reader(const char* data, size_t n) : p_(data), end_(data + n) {}
    template <class T>
    bool Get(T& v) {
        if (size_t(end_ - p_) < sizeof v) return false;
        std::memcpy(&v, p_, sizeof v);
        p_ += sizeof v;
        return true;
    }
    bool GetString(std::string& s, size_t max = 4096) {
        uint32_t n = 0;
        if (!Get(n) || n > max || size_t(end_ - p_) < n) return false;
        s.assign(p_, n);
        p_ += n;
        return true;
    }
    const char* Take(size_t n) {
        if (size_t(end_ - p_) < n) return nullptr;
        const char* at = p_;
        p_ += n;
        return at;
    }
    bool done() const { return p_ == end_; }

private:
    const char* p_;
    const char* end_;
};

// One kept picture: the sprite's fields and where its bytes lie in the file.
struct Entry {
    bool present = false;
    std::string name, textureName;
    int32_t width = 0, height = 0;
    engine::Rect rect{};
    engine::Vector2 pivot{};
    float pixelsPerUnit = 100;
    engine::SpriteBorder border{};
    uint8_t filter = 0, wrap = 0;
    const char* bytes = nullptr;
};

bool ReadEntry(Reader& r, Entry& e) {
    uint8_t present = 0;
    if (!r.Get(present) || present > 1) return false;
    e.present = present == 1;
    if (!e.present) return true;
    if (!r.GetString(e.name) || !r.GetString(e.textureName) || !r.Get(e.width) || !r.Get(e.height)) return false;
    if (e.width < 1 || e.height < 1 || e.width > kMaxSide || e.height > kMaxSide) return false;
    if (!r.Get(e.rect) || !r.Get(e.pivot) || !r.Get(e.pixelsPerUnit) || !r.Get(e.border) || !r.Get(e.filter) ||
        !r.Get(e.wrap) || e.filter > 1 || e.wrap > 1)
        return false;
    e.bytes = r.Take(size_t(e.width) * size_t(e.height) * 4);
    return e.bytes != nullptr;
}

std::filesystem::path FileOf(const std::string& batch) { return gFolder / (batch + ".art"); }

// The entries of a file this build wrote for `count` jobs, or nothing.
std::optional<std::vector<Entry>> Parse(const std::string& file, size_t count) {
    if (file.size() < sizeof kMagic + 8 || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    uint64_t stored = 0;
    std::memcpy(&stored, file.data() + file.size() - 8, 8);
    if (Checksum(file.data(), file.size() - 8) != stored) return std::nullopt;
    Reader r(file.data() + sizeof kMagic, file.size() - sizeof kMagic - 8);
    std::string key;
    uint32_t n = 0;
    if (!r.GetString(key) || key != ArtCacheKey() || !r.Get(n) || n != count) return std::nullopt;
    std::vector<Entry> entries(n);
    for (Entry& e : entries)
        if (!ReadEntry(r, e)) return std::nullopt;
    if (!r.done()) return std::nullopt;
    return entries;
}

bool Load(const ArtJobs& jobs, const std::string& batch) {
    std::string file, error;
    if (engine::AtomicFile::Read(FileOf(batch), file, error, kMaxFileBytes) != engine::AtomicFile::ReadStatus::Ok)
        return false;
    auto entries = Parse(file, jobs.size());
    if (!entries) {
        engine::Log::Warning("Art cache: " + FileOf(batch).string() + " is damaged or from another build; drawing anew");
        return false;
    }
    ParallelFor(int(jobs.size()), [&](int j) {
        const Entry& e = (*entries)[size_t(j)];
        if (!e.present) {
            *jobs[size_t(j)].out = nullptr;
            return;
        }
        auto texture = engine::Texture::Create(e.width, e.height, e.textureName);
        std::memcpy(texture->pixels().data(), e.bytes, size_t(e.width) * size_t(e.height) * 4);
        texture->filterMode = engine::FilterMode(e.filter);
        texture->wrapMode = engine::TextureWrapMode(e.wrap);
        auto sprite = engine::Sprite::Create(std::move(texture), {}, e.pivot, e.pixelsPerUnit, e.name);
        sprite->rect = e.rect;
        sprite->border = e.border;
        *jobs[size_t(j)].out = std::move(sprite);
    });
    return true;
}

std::string Serialise(const ArtJobs& jobs) {
    size_t bytes = 64;
    for (const ArtJob& job : jobs)
        if (const SpriteRef& s = *job.out; s && s->texture) bytes += s->texture->pixels().size() + 128;
    Writer w;
    w.out.reserve(bytes);
    w.out.append(kMagic, sizeof kMagic);
    w.PutString(ArtCacheKey());
    w.Put(uint32_t(jobs.size()));
    for (const ArtJob& job : jobs) {
        const SpriteRef& s = *job.out;
        const engine::Texture* t = s ? s->texture.get() : nullptr;
        w.Put(uint8_t(t ? 1 : 0));
        if (!t) continue;
        w.PutString(s->name);
        w.PutString(t->name);
        w.Put(int32_t(t->width()));
        w.Put(int32_t(t->height()));
        w.Put(s->rect);
        w.Put(s->pivot);
        w.Put(s->pixelsPerUnit);
        w.Put(s->border);
        w.Put(uint8_t(t->filterMode));
        w.Put(uint8_t(t->wrapMode));
        w.out.append(reinterpret_cast<const char*>(t->pixels().data()), t->pixels().size());
    }
    w.Put(Checksum(w.out.data(), w.out.size()));
    return std::move(w.out);
}

// Case sets beyond the few kept are removed, the least recently written first.
void TrimCases() {
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> cases;
    for (const auto& f : std::filesystem::directory_iterator(gFolder, ec)) {
        const std::string name = f.path().filename().string();
        if (name.rfind("case", 0) == 0 && f.path().extension() == ".art")
            cases.push_back({f.last_write_time(ec), f.path()});
    }
    if (cases.size() <= kKeptCases) return;
    std::sort(cases.begin(), cases.end());
    for (size_t i = 0; i + kKeptCases < cases.size(); ++i) std::filesystem::remove(cases[i].second, ec);
}

void Store(const ArtJobs& jobs, const std::string& batch) {
    std::string error;
    engine::AtomicFile::RemoveStaleTemps(FileOf(batch));
    if (!engine::AtomicFile::Write(FileOf(batch), Serialise(jobs), error)) {
        engine::Log::Warning("Art cache: cannot keep " + batch + ": " + error);
        return;
    }
    TrimCases();
}

}  // namespace

void SetArtCacheFolder(const std::filesystem::path& folder) { gFolder = folder; }
const std::filesystem::path& ArtCacheFolder() { return gFolder; }
ArtCacheOutcome LastArtCacheOutcome() { return gLast; }

const std::string& ArtCacheKey() {
    static const std::string key = MakeKey();
    return key;
}

void RunCachedJobs(const ArtJobs& jobs, const std::string& batch) {
    if (gFolder.empty() || ArtCacheKey().empty()) {
        gLast = ArtCacheOutcome::Off;
        RunJobs(jobs);
        return;
    }
    if (Load(jobs, batch)) {
        gLast = ArtCacheOutcome::Hit;
        return;
    }
    gLast = ArtCacheOutcome::Miss;
    RunJobs(jobs);
    Store(jobs, batch);
}

}  // namespace content::art
