#include "engine/render/sprite.hpp"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "engine/core/app_identity.hpp"
#include "engine/core/content_path.hpp"
#include "engine/core/json.hpp"

namespace engine {

namespace {
// Pictures are immutable once loaded, so one cache serves every engine of the process. Keyed by
// content folder, then by name, so that a lookup needs neither a path nor a file system check.
struct SpriteCache {
    std::mutex mutex;
    std::unordered_map<std::string, std::unordered_map<std::string, Sprite>> byFolder;
    std::vector<std::shared_ptr<Texture>> loaded;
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
        if (auto it = dir->second.find(name); it != dir->second.end()) return it->second;
    const std::string base = folder + "/sprites/" + name;
    std::string path = base + ".svg";
    if (!std::filesystem::exists(path) && std::filesystem::exists(base + ".png")) path = base + ".png";
    std::shared_ptr<Texture> texture;
    if (auto makers = cache.makersByFolder.find(folder);
        makers != cache.makersByFolder.end() && !std::filesystem::exists(path))
        if (auto m = makers->second.find(name); m != makers->second.end())
            texture = Texture::MakeHere(name, m->second.width, m->second.height, m->second.make);
    Sprite s(texture ? texture : Texture::LoadInBackground(path), DEFAULT_PIXELS_PER_UNIT, {0.5f, 0.5f},
             name);
    if (dir == cache.byFolder.end())
        dir = cache.byFolder.emplace(folder, std::unordered_map<std::string, Sprite>{}).first;
    dir->second.emplace(name, s);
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
            batch.assign(cache.loaded.begin() + static_cast<std::ptrdiff_t>(waited), cache.loaded.end());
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

void Sprite::LoadedSince(size_t from, std::vector<std::shared_ptr<Texture>>& out) {
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    for (size_t i = from; i < cache.loaded.size(); ++i) out.push_back(cache.loaded[i]);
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
    return {data_->texture->width() / data_->pixelsPerUnit, data_->texture->height() / data_->pixelsPerUnit};
}

}  // namespace engine
