#pragma once
// A picture to draw: a texture with a pivot and a pixels-per-unit density. A cheap handle:
// copies share the same picture, and two handles are equal when they show the same picture.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    Sprite() = default;
    Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT,
           Vector2 pivot = {0.5f, 0.5f}, std::string name = {});

    // content/sprites/<name>.svg (or .png), rasterised from first use (an SVG on a worker thread:
    // its pixels are waited for when first read) and cached for the whole run (pictures never
    // change once loaded). Throws ContentError naming the file when it is missing or cannot be
    // sized. Asking again for a loaded picture is a hash lookup: no allocation, no system
    // call. Levels load what they show while they are built, never while they run.
    static Sprite Load(const std::string& name);
    // Like Load, but an empty sprite (and one message on stderr) instead of an exception.
    static Sprite TryLoad(const std::string& name);
    // A picture the content folder may lack but the game can draw (a level's thumbnail, from its
    // level): Load then makes it with `make` (Texture::MakeHere) instead of failing. For the
    // current content folder; a file of that name, where there is one, still wins.
    static void ProvideMaker(const std::string& name, int width, int height,
                             std::function<std::vector<Color32>()> make);

    // Waits until every picture asked for so far is rasterised: a level calls it as it starts, so
    // that all it shows is uploaded before its first frame and nothing arrives while it runs.
    static void FinishLoading();

    // Pictures loaded so far, in load order: renderers upload the ones they have not seen yet
    // (`from` is how many they saw last time) as soon as they are loaded.
    static size_t LoadedCount();
    static void LoadedSince(size_t from, std::vector<std::shared_ptr<Texture>>& out);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite& o) const { return data_ == o.data_; }

    const std::string& name() const;
    const std::shared_ptr<Texture>& texture() const;
    float pixelsPerUnit() const;
    Vector2 pivot() const;        // 0..1 from the bottom-left of the picture
    Vector2 sizeInUnits() const;  // texture size / pixelsPerUnit

private:
    struct Data {
        std::shared_ptr<Texture> texture;
        float pixelsPerUnit;
        Vector2 pivot;
        std::string name;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
