#include "engine/render/sprite.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "engine/core/app_identity.hpp"
#include "engine/core/content_path.hpp"
#include "engine/core/json.hpp"

namespace engine {

// A cached picture. Small ones are kept for the run (they are shared by many screens and levels
// and cost little); a large one (a backdrop, a panel) lives only while something shows it, so a
// screen that is gone takes its pictures' memory with it (their uploads go once the texture is
// gone), and a screen built again rasterises them again on a worker, ahead of its first frame.
class SpriteCacheEntry {
public:
    static constexpr size_t KEPT_BYTES = 1u << 20;

    SpriteCacheEntry(const Sprite& s, bool keep) : weak_(s.data_), kept_(keep ? s : Sprite{}) {}
    static bool Keeps(const Texture& t, bool madeHere) {
        return madeHere || static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4 < KEPT_BYTES;
    }
    Sprite Get() const {
        Sprite s;
        s.data_ = weak_.lock();
        return s;
    }

private:
    std::weak_ptr<const Sprite::Data> weak_;
    Sprite kept_;
};

namespace {
// Pictures are immutable once loaded, so one cache serves every engine of the process. Keyed by
// content folder, then by name, so that a lookup needs neither a path nor a file system check.
struct SpriteCache {
    std::mutex mutex;
    std::unordered_map<std::string, std::unordered_map<std::string, SpriteCacheEntry>> byFolder;
    // Every load in order (renderers upload from where they got to); a picture that is gone stays
    // as an expired entry, so that the positions renderers remember stay valid.
    std::vector<std::weak_ptr<Texture>> loaded;
    struct Maker {
        int width, height;
        std::function<std::vector<Color32>()> make;
    };
    std::unordered_map<std::string, std::unordered_map<std::string, Maker>> makersByFolder;
    std::atomic<size_t> loadedCount{0};
};
SpriteCache& Cache() {
    static SpriteCache cache;
    return cache;
}

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}
}  // namespace

// A null texture leaves the handle empty. The name is taken from the texture before the pointer is
// moved away, and a density of zero or less becomes the default, so sizeInUnits never divides by
// zero.
Sprite::Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vector2 pivot, std::string name) {
    if (!texture) return;
    if (name.empty()) name = texture->name();
    data_ = std::make_shared<Data>(Data{std::move(texture),
                                        pixelsPerUnit > 0 ? pixelsPerUnit : DEFAULT_PIXELS_PER_UNIT, pivot,
                                        std::move(name)});
}

Sprite Sprite::Load(const std::string& name) {
    const std::string& folder = ContentDir();
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    auto dir = cache.byFolder.find(folder);
    if (dir != cache.byFolder.end())
        if (auto it = dir->second.find(name); it != dir->second.end())
            if (Sprite alive = it->second.Get()) return alive;
    const std::string base = folder + "/sprites/" + name;
    std::string path = base + ".svg";
    if (!std::filesystem::exists(path) && std::filesystem::exists(base + ".png")) path = base + ".png";
    std::shared_ptr<Texture> texture;
    if (auto makers = cache.makersByFolder.find(folder);
        makers != cache.makersByFolder.end() && !std::filesystem::exists(path))
        if (auto m = makers->second.find(name); m != makers->second.end())
            texture = Texture::MakeHere(name, m->second.width, m->second.height, m->second.make);
    const bool madeHere = texture != nullptr;
    Sprite s(madeHere ? texture : Texture::LoadInBackground(path), DEFAULT_PIXELS_PER_UNIT, {0.5f, 0.5f},
             name);
    if (dir == cache.byFolder.end())
        dir = cache.byFolder.emplace(folder, std::unordered_map<std::string, SpriteCacheEntry>{}).first;
    dir->second.insert_or_assign(name, SpriteCacheEntry(s, SpriteCacheEntry::Keeps(*s.texture(), madeHere)));
    cache.loaded.push_back(s.texture());
    cache.loadedCount.store(cache.loaded.size(), std::memory_order_release);
    return s;
}

void Sprite::FinishLoading() {
    // Waited for outside the lock: a picture made here (by a nested engine's level) loads more.
    auto& cache = Cache();
    for (size_t waited = 0;;) {
        std::vector<std::shared_ptr<Texture>> batch;
        {
            std::lock_guard lock(cache.mutex);
            if (waited >= cache.loaded.size()) return;
            for (size_t i = waited; i < cache.loaded.size(); ++i)
                if (auto t = cache.loaded[i].lock()) batch.push_back(std::move(t));
            waited = cache.loaded.size();
        }
        for (const auto& t : batch)
            if (t->waitedFor()) t->WaitUntilReady();
    }
}

void Sprite::ProvideMaker(const std::string& name, int width, int height,
                          std::function<std::vector<Color32>()> make) {
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.makersByFolder[ContentDir()][name] = {width, height, std::move(make)};
}

size_t Sprite::LoadedCount() {
    return Cache().loadedCount.load(std::memory_order_acquire);
}

size_t Sprite::LoadedSince(size_t from, std::vector<std::shared_ptr<Texture>>& out) {
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    for (size_t i = from; i < cache.loaded.size(); ++i)
        if (auto t = cache.loaded[i].lock()) out.push_back(std::move(t));
    return std::max(from, cache.loaded.size());
}

Sprite Sprite::TryLoad(const std::string& name) {
    try {
        return Load(name);
    } catch (const ContentError& e) {
        std::fprintf(stderr, "%s: %s\n", App().name.c_str(), e.what());
        return {};
    }
}

const std::string& Sprite::name() const {
    return data_ ? data_->name : EmptyName();
}
const std::shared_ptr<Texture>& Sprite::texture() const {
    static const std::shared_ptr<Texture> none;
    return data_ ? data_->texture : none;
}
float Sprite::pixelsPerUnit() const {
    return data_ ? data_->pixelsPerUnit : DEFAULT_PIXELS_PER_UNIT;
}
Vector2 Sprite::pivot() const {
    return data_ ? data_->pivot : Vector2{0.5f, 0.5f};
}
Vector2 Sprite::sizeInUnits() const {
    if (!data_ || !data_->texture) return {};
    // A 250 x 100 picture at 100 pixels per unit measures 2.5 x 1 units.
    return {data_->texture->width() / data_->pixelsPerUnit, data_->texture->height() / data_->pixelsPerUnit};
}

}  // namespace engine
