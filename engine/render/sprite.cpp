#include "engine/render/sprite.hpp"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "engine/core/content_path.hpp"
#include "engine/core/json.hpp"

namespace engine {

namespace {
// Pictures are immutable once loaded, so one cache serves every engine of the process.
struct SpriteCache {
    std::mutex mutex;
    std::unordered_map<std::string, Sprite> byPath;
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
    std::string base = ContentPath("sprites/" + name);
    std::string path = base + ".svg";
    if (!std::filesystem::exists(path) && std::filesystem::exists(base + ".png")) path = base + ".png";
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.byPath.find(path); it != cache.byPath.end()) return it->second;
    Sprite s(Texture::Load(path), DEFAULT_PIXELS_PER_UNIT, {0.5f, 0.5f}, name);
    cache.byPath.emplace(path, s);
    return s;
}

Sprite Sprite::TryLoad(const std::string& name) {
    try {
        return Load(name);
    } catch (const ContentError& e) {
        std::fprintf(stderr, "heartrail: %s\n", e.what());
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
