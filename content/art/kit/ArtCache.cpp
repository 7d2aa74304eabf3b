#include "content/art/kit/ArtCache.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>

#include <cairo.h>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <elf.h>
#include <link.h>
#endif

namespace content::art {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'P', 'C', 'A', 'R', 'T', '2', '\0', '\0'};
constexpr int kMaxSide = 8192;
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
    bool done() const { return p_ == end_; }

private:
    const char* p_;
    const char* end_;
};

size_t ByteCount(int width, int height) { return size_t(width) * size_t(height) * 4; }

// Where a picture's bytes lie in a kept file, and their check.
struct Place {
    size_t offset = 0, length = 0;
    uint64_t check = 0;
};

// Reads a picture's bytes back from the file on first need; a file changed
// since (or unreadable) draws the picture again instead.
engine::Texture::ByteSource FromFile(fs::path file, Place place, std::function<SpriteRef()> draw) {
    return [file = std::move(file), place, draw = std::move(draw)](std::vector<uint8_t>& bytes) {
        std::error_code ec;
        if (fs::is_regular_file(file, ec) && bytes.size() == place.length) {
            std::ifstream in(file, std::ios::binary);
            in.seekg(std::streamoff(place.offset));
            in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(place.length));
            if (in && Checksum(reinterpret_cast<const char*>(bytes.data()), bytes.size()) == place.check) return;
        }
        engine::Log::Warning("Art cache: a picture cannot be read back from " + file.string() +
                             "; drawing it anew, and the file at the next start");
        fs::remove(file, ec);  // never trusted again: the next start writes it anew
        if (SpriteRef again = draw ? draw() : nullptr;
            again && again->texture && again->texture->pixels().size() == bytes.size())
            bytes = again->texture->pixels();
        else
            std::fill(bytes.begin(), bytes.end(), uint8_t(0));
    };
}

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
    Place place;  // from the start of the bytes that follow the index
};

bool ReadEntry(Reader& r, Entry& e) {
    uint8_t present = 0;
    if (!r.Get(present) || present > 1) return false;
    e.present = present == 1;
    if (!e.present) return true;
    if (!r.GetString(e.name) || !r.GetString(e.textureName) || !r.Get(e.width) || !r.Get(e.height)) return false;
    if (e.width < 1 || e.height < 1 || e.width > kMaxSide || e.height > kMaxSide) return false;
    uint64_t offset = 0, length = 0;
    if (!r.Get(e.rect) || !r.Get(e.pivot) || !r.Get(e.pixelsPerUnit) || !r.Get(e.border) || !r.Get(e.filter) ||
        !r.Get(e.wrap) || e.filter > 1 || e.wrap > 1 || !r.Get(offset) || !r.Get(length) || !r.Get(e.place.check))
        return false;
    e.place.offset = size_t(offset);
    e.place.length = size_t(length);
    return e.place.length == ByteCount(e.width, e.height);
}

std::filesystem::path FileOf(const std::string& batch) { return gFolder / (batch + ".art"); }

// The file: the magic, the index's length, the index (the key, the number of
// pictures, each picture's fields and the place and check of its bytes), the
// index's check, then every picture's bytes in turn.
constexpr size_t kHeadBytes = sizeof kMagic + 4;

// The index of a file this build wrote for `count` jobs, its bytes where the
// index says and the file exactly as long; or nothing.
std::optional<std::vector<Entry>> ReadIndex(std::ifstream& in, const fs::path& file, size_t count, size_t& dataStart) {
    char head[kHeadBytes];
    if (!in.read(head, sizeof head) || std::memcmp(head, kMagic, sizeof kMagic) != 0) return std::nullopt;
    uint32_t indexBytes = 0;
    std::memcpy(&indexBytes, head + sizeof kMagic, 4);
    if (indexBytes > (16u << 20)) return std::nullopt;
    std::string index(size_t(indexBytes) + 8, '\0');
    if (!in.read(index.data(), std::streamsize(index.size()))) return std::nullopt;
    uint64_t stored = 0;
    std::memcpy(&stored, index.data() + indexBytes, 8);
    if (Checksum(index.data(), indexBytes) != stored) return std::nullopt;
    Reader r(index.data(), indexBytes);
    std::string key;
    uint32_t n = 0;
    if (!r.GetString(key) || key != ArtCacheKey() || !r.Get(n) || n != count) return std::nullopt;
    std::vector<Entry> entries(n);
    size_t next = 0;
    for (Entry& e : entries) {
        if (!ReadEntry(r, e) || (e.present && e.place.offset != next)) return std::nullopt;
        next += e.present ? e.place.length : 0;
    }
    dataStart = kHeadBytes + index.size();
    std::error_code ec;
    if (!r.done() || fs::file_size(file, ec) != dataStart + next || ec) return std::nullopt;
    for (Entry& e : entries) e.place.offset += dataStart;
    return entries;
}

SpriteRef MakeSprite(const Entry& e, engine::AssetRef<engine::Texture> texture) {
    texture->filterMode = engine::FilterMode(e.filter);
    texture->wrapMode = engine::TextureWrapMode(e.wrap);
    auto sprite = engine::Sprite::Create(std::move(texture), {}, e.pivot, e.pixelsPerUnit, e.name);
    sprite->rect = e.rect;
    sprite->border = e.border;
    return sprite;
}

bool Load(const ArtJobs& jobs, const std::string& batch, bool bytesInFile) {
    const fs::path file = FileOf(batch);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;  // missing: a quiet miss
    std::ifstream in(file, std::ios::binary);
    size_t dataStart = 0;
    auto entries = ReadIndex(in, file, jobs.size(), dataStart);
    std::vector<SpriteRef> made(jobs.size());
    for (size_t j = 0; entries && j < jobs.size(); ++j) {
        const Entry& e = (*entries)[j];
        if (!e.present) continue;
        if (bytesInFile) {
            // Each picture's bytes are read, and checked, when first needed.
            made[j] = MakeSprite(e, engine::Texture::WithBytesElsewhere(
                                        e.width, e.height, FromFile(file, e.place, jobs[j].draw), e.textureName));
            continue;
        }
        std::vector<uint8_t> bytes(e.place.length);
        if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())) ||
            Checksum(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != e.place.check) {
            entries.reset();
            break;
        }
        made[j] = MakeSprite(e, engine::Texture::FromBytes(e.width, e.height, std::move(bytes), e.textureName));
    }
    if (!entries) {
        engine::Log::Warning("Art cache: " + file.string() + " is damaged or from another build; drawing anew");
        return false;
    }
    for (size_t j = 0; j < jobs.size(); ++j) *jobs[j].out = std::move(made[j]);
    return true;
}

// The whole file; with `bytesInFile`, each picture lets go of its bytes as
// soon as they are in, so the file and the pictures never take twice the room.
std::string Serialise(const ArtJobs& jobs, const std::string& batch, bool bytesInFile) {
    std::vector<Place> places(jobs.size());
    Writer index;
    index.PutString(ArtCacheKey());
    index.Put(uint32_t(jobs.size()));
    size_t data = 0;
    for (size_t j = 0; j < jobs.size(); ++j) {
        const SpriteRef& s = *jobs[j].out;
        const engine::Texture* t = s ? s->texture.get() : nullptr;
        index.Put(uint8_t(t ? 1 : 0));
        if (!t) continue;
        const auto& bytes = t->pixels();
        places[j] = {data, bytes.size(), Checksum(reinterpret_cast<const char*>(bytes.data()), bytes.size())};
        data += bytes.size();
        index.PutString(s->name);
        index.PutString(t->name);
        index.Put(int32_t(t->width()));
        index.Put(int32_t(t->height()));
        index.Put(s->rect);
        index.Put(s->pivot);
        index.Put(s->pixelsPerUnit);
        index.Put(s->border);
        index.Put(uint8_t(t->filterMode));
        index.Put(uint8_t(t->wrapMode));
        index.Put(uint64_t(places[j].offset));
        index.Put(uint64_t(places[j].length));
        index.Put(places[j].check);
    }
    Writer w;
    w.out.reserve(kHeadBytes + index.out.size() + 8 + data);
    w.out.append(kMagic, sizeof kMagic);
    w.Put(uint32_t(index.out.size()));
    w.out += index.out;
    w.Put(Checksum(index.out.data(), index.out.size()));
    const size_t dataStart = w.out.size();
    for (size_t j = 0; j < jobs.size(); ++j) {
        const SpriteRef& s = *jobs[j].out;
        if (!s || !s->texture) continue;
        const auto& bytes = s->texture->pixels();
        w.out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!bytesInFile) continue;
        Place place = places[j];
        place.offset += dataStart;
        s->texture->KeepBytesElsewhere(FromFile(FileOf(batch), place, jobs[j].draw));
    }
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

// A picture whose bytes were let go reads them from the file once needed;
// should the write fail, it finds no such picture there and draws it anew.
void Store(const ArtJobs& jobs, const std::string& batch, bool bytesInFile) {
    std::string error;
    engine::AtomicFile::RemoveStaleTemps(FileOf(batch));
    if (!engine::AtomicFile::Write(FileOf(batch), Serialise(jobs, batch, bytesInFile), error)) {
        engine::Log::Warning("Art cache: cannot keep " + batch + ": " + error);
        return;
    }
    TrimCases();
}

// The file's image and the bytes let go of were on worker threads' heaps,
// which keep freed memory unless asked to give it back.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

void SetArtCacheFolder(const std::filesystem::path& folder) { gFolder = folder; }
const std::filesystem::path& ArtCacheFolder() { return gFolder; }
ArtCacheOutcome LastArtCacheOutcome() { return gLast; }

const std::string& ArtCacheKey() {
    static const std::string key = MakeKey();
    return key;
}

void RunCachedJobs(const ArtJobs& jobs, const std::string& batch, bool bytesInFile) {
    if (gFolder.empty() || ArtCacheKey().empty()) {
        gLast = ArtCacheOutcome::Off;
        RunJobs(jobs);
        return;
    }
    if (Load(jobs, batch, bytesInFile)) {
        gLast = ArtCacheOutcome::Hit;
        GiveBackFreedMemory();
        return;
    }
    gLast = ArtCacheOutcome::Miss;
    RunJobs(jobs);
    Store(jobs, batch, bytesInFile);
    GiveBackFreedMemory();
}

}  // namespace content::art
