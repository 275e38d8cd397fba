#pragma once
// A picture to draw: a texture with a pivot and a pixels-per-unit density. A cheap handle:
// copies share the same picture, and two handles are equal when they show the same picture.
//
// - Every picture but the level thumbnails is an SVG in `content/sprites/`, rasterised once at load
//   by SDL2_image's small SVG reader (nanosvg). The SVGs are written by a plain Python 3 generator,
//   `content/sprites/generator/generate_sprites.py`, which also rewrites `content/sprites/README.md`:
//   the list of every sprite with its purpose, pixel size, world size and anchors, and the desktop
//   icon `packaging/linux/heartrail.svg` (the good heart on a rail, from the same drawing code).
//   Change a drawing in the generator and rerun it; hand edits to the SVGs are overwritten.
//
// - The generator bakes every transform into coordinates and refuses `<text>`, `<use>`, patterns,
//   clips, masks and filters, none of which the reader draws; gradients are in % of the shape's box.
//
// - Pictures are authored at 192 px per world unit (the 1080 x 1920 reference screen shows 10 units),
//   so a world sprite renderer is given the world size the README lists; UI pictures are in reference
//   pixels. Pivot is the canvas centre; all frames of one animation share one canvas.
//
// - Characters are drawn near-white with dark outlines and features because their colour is the
//   level's tint, multiplied in; hearts, hazards and the rest carry their own colours.
//
// - Pictures: `Sprite::Load(name)` reads `content/sprites/<name>.svg` (or .png), rasterised once
//   per run at 100 px per unit; an SVG whose root states its size in whole pixels is sized at once
//   and rasterised on a worker (`Texture::LoadInBackground`; a large one, such as a full-screen
//   backdrop, as horizontal bands side by side, each the same drawing with its root showing those
//   rows and a margin it does not keep): building the menu scene asks for some
//   forty pictures, which then rasterise side by side while the first frames show, and reading a
//   picture's pixels waits for them. A level waits for every picture asked for so far when it
//   starts (`Sprite::FinishLoading` in `LevelController::Start`, after its animators asked for
//   theirs), so nothing arrives while it runs; menus do not wait for hidden screens; pictures are immutable,
//   so the cache is process-wide, keyed by content folder and name (`ContentDir()` is resolved once), so
//   asking for a loaded picture is a hash lookup without allocation or system call. Small pictures stay
//   cached for the run; a large one (a MiB or more: backdrops, panels) only while something holds it, so
//   a screen that is gone frees its large pictures and their uploads, and a screen built again has
//   them rasterised again on the workers while it builds. An animator loads every
//   picture its clips show on the objects it drives when it binds (when its level is built), so switching
//   frames loads nothing. Every picture of the cache is uploaded by the render system before the first frame
//   after it is rasterised (`RenderSystem::Preload` for others), and a UI graphic drawn at alpha 0
//   (about to fade in) has its picture made ready then (`DrawList::Prepare`); an upload lives as long as its
//   texture and is dropped only once the texture is gone. Text is DejaVu Sans through SDL2_ttf
//   (`TextRasterizer`), rasterised only when a label's string or layout changes.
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
    // its pixels are waited for when first read) and cached (pictures never change once loaded;
    // a large one only while something holds it). Throws ContentError naming the file when it is missing or
    // cannot be sized. Asking again for a loaded picture is a hash lookup: no allocation, no system call.
    // Levels load what they show while they are built, never while they run.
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
    // (`from` is how far they read last time) as soon as they are loaded. LoadedSince appends
    // those still alive and returns how far it read.
    static size_t LoadedCount();
    static size_t LoadedSince(size_t from, std::vector<std::shared_ptr<Texture>>& out);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite& o) const { return data_ == o.data_; }

    const std::string& name() const;
    const std::shared_ptr<Texture>& texture() const;
    float pixelsPerUnit() const;
    Vector2 pivot() const;        // 0..1 from the bottom-left of the picture
    Vector2 sizeInUnits() const;  // texture size / pixelsPerUnit

private:
    friend class SpriteCacheEntry;
    struct Data {
        std::shared_ptr<Texture> texture;
        float pixelsPerUnit;
        Vector2 pivot;
        std::string name;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
