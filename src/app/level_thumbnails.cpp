#include "src/app/level_thumbnails.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/content_path.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "src/actors/throw_aim.hpp"
#include "src/app/boot.hpp"
#include "src/app/level_start.hpp"
#include "src/app/scratch_data_folder.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"

namespace game {

namespace {

using engine::Color32;

// Half the reference screen: the thumbnail's view still gets about two screen pixels per
// thumbnail pixel, and a software frame costs a quarter of a full-size one.
constexpr int CAPTURE_WIDTH = 540;
constexpr int CAPTURE_HEIGHT = 960;
constexpr int CONTENT_THRESHOLD = 24;    // channel difference from the backdrop that counts as content
constexpr float CONTENT_MARGIN = 0.05f;  // of the screen height, around the content
constexpr float MIN_VIEW_HEIGHT = 0.5f;  // of the screen height: never zoom in further
constexpr float EDGE_FEATHER = 0.05f;    // of the screen width: actors fade into the mirrored sides
constexpr float CORNER_RADIUS = 36;      // thumbnail pixels (18 reference pixels)
constexpr float OUTLINE_WIDTH = 10;      // thumbnail pixels
constexpr Color32 OUTLINE{0x4b, 0x2b, 0x3f, 255};  // the outline colour of every picture of the game

struct Rgb {
    float r = 0, g = 0, b = 0;
};

Rgb At(const Picture& p, int x, int y) {
    const Color32 c = p.pixels[static_cast<size_t>(y) * p.width + x];
    return {float(c.r), float(c.g), float(c.b)};
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The rectangle of the screen (pixels) holding what differs from the backdrop.
struct Box {
    int x0, y0, x1, y1;  // x1, y1 exclusive
};

Box ContentBox(const Picture& level, const Picture& backdrop) {
    Box b{level.width, level.height, 0, 0};
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x) {
            const Color32 p = level.pixels[static_cast<size_t>(y) * level.width + x];
            const Color32 q = backdrop.pixels[static_cast<size_t>(y) * level.width + x];
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            if (d <= CONTENT_THRESHOLD) continue;
            b.x0 = std::min(b.x0, x);
            b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x + 1);
            b.y1 = std::max(b.y1, y + 1);
        }
    if (b.x0 >= b.x1) return {0, 0, level.width, level.height};
    return b;
}

// Distance from a point to the outline of the thumbnail's rounded rectangle; negative inside.
float RoundedRectDistance(float x, float y, float w, float h, float radius) {
    const float qx = std::abs(x - w / 2) - (w / 2 - radius);
    const float qy = std::abs(y - h / 2) - (h / 2 - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// One source sample of a thumbnail pixel: index and the length of it the pixel covers.
struct Tap {
    int index;
    float weight;
};

// For each of `count` thumbnail pixels, `step` source pixels long from `offset` on, the source
// pixels it covers, as indices 0..size - 1 into the source line.
std::vector<std::vector<Tap>> Taps(float offset, float step, int count, int size) {
    std::vector<std::vector<Tap>> taps(count);
    for (int o = 0; o < count; ++o) {
        const float a = offset + o * step, b = a + step;
        for (int i = int(std::floor(a)); i < int(std::ceil(b)); ++i) {
            const float w = std::min(b, i + 1.0f) - std::max(a, float(i));
            if (w > 0) taps[o].push_back({std::clamp(i, 0, size - 1), w});
        }
    }
    return taps;
}

template <class F>
Rgb Average(const std::vector<Tap>& taps, F sample) {
    Rgb sum;
    float weight = 0;
    for (const Tap& t : taps) {
        const Rgb c = sample(t.index);
        sum.r += c.r * t.weight;
        sum.g += c.g * t.weight;
        sum.b += c.b * t.weight;
        weight += t.weight;
    }
    return {sum.r / weight, sum.g / weight, sum.b / weight};
}

Picture Capture(engine::RenderSystem& render) {
    Picture p;
    if (!render.Capture(p.pixels, p.width, p.height))
        throw std::runtime_error("cannot read the picture back");
    return p;
}

}  // namespace

Picture FrameLevelThumbnail(const Picture& level, const Picture& backdrop) {
    const int W = level.width, H = level.height;
    if (W <= 0 || H <= 0 || backdrop.width != W || backdrop.height != H)
        throw std::runtime_error("level and backdrop captures differ in size");
    constexpr float ASPECT = float(LEVEL_THUMBNAIL_WIDTH) / LEVEL_THUMBNAIL_HEIGHT;

    // The view: the content's height with a margin (whole rows of the screen), as wide as the
    // slot asks. Levels are portrait, so it is usually wider than the screen: then it is centred
    // and the sides show the backdrop mirrored.
    const Box content = ContentBox(level, backdrop);
    const float margin = CONTENT_MARGIN * H;
    float top = std::max(0.0f, content.y0 - margin), bottom = std::min(float(H), content.y1 + margin);
    float viewH = std::max(bottom - top, MIN_VIEW_HEIGHT * H);
    viewH = std::min(viewH, float(H));
    const float centreY = (top + bottom) / 2;
    const float viewY = std::clamp(centreY - viewH / 2, 0.0f, H - viewH);
    const float viewW = viewH * ASPECT;
    const bool mirrored = viewW > W;
    const float viewX =
        mirrored ? (W - viewW) / 2 : std::clamp((content.x0 + content.x1 - viewW) / 2, 0.0f, W - viewW);
    const float step = viewH / LEVEL_THUMBNAIL_HEIGHT;  // screen pixels per thumbnail pixel
    const float feather = mirrored ? EDGE_FEATHER * W : 0;

    // The view's columns, the mirrored ones included, as screen columns with the share of the
    // level (against the backdrop) each shows.
    const int firstColumn = int(std::floor(viewX)), endColumn = int(std::ceil(viewX + viewW));
    std::vector<int> sourceX;
    std::vector<float> share;
    for (int i = firstColumn; i < endColumn; ++i) {
        const bool inside = i >= 0 && i < W;
        sourceX.push_back(std::clamp(i < 0 ? -1 - i : (i >= W ? 2 * W - 1 - i : i), 0, W - 1));
        share.push_back(!inside        ? 0.0f
                        : feather <= 0 ? 1.0f
                                       : SmoothStep(std::min(i + 0.5f, W - (i + 0.5f)) / feather));
    }
    const std::vector<std::vector<Tap>> columns =
        Taps(viewX - firstColumn, step, LEVEL_THUMBNAIL_WIDTH, endColumn - firstColumn);
    const int firstRow = int(std::floor(viewY));
    const int rowCount = int(std::ceil(viewY + viewH)) - firstRow;
    const std::vector<std::vector<Tap>> rows = Taps(viewY - firstRow, step, LEVEL_THUMBNAIL_HEIGHT, rowCount);

    // Area average, one axis at a time: the rows the view covers to thumbnail columns, then to
    // thumbnail rows.
    std::vector<Rgb> line(sourceX.size());
    std::vector<Rgb> narrowed(static_cast<size_t>(rowCount) * LEVEL_THUMBNAIL_WIDTH);
    for (int r = 0; r < rowCount; ++r) {
        const int y = std::clamp(firstRow + r, 0, H - 1);
        for (size_t i = 0; i < sourceX.size(); ++i) {
            const Rgb b = At(backdrop, sourceX[i], y);
            const Rgb l = share[i] > 0 ? At(level, sourceX[i], y) : b;
            line[i] = {b.r + (l.r - b.r) * share[i], b.g + (l.g - b.g) * share[i],
                       b.b + (l.b - b.b) * share[i]};
        }
        for (int ox = 0; ox < LEVEL_THUMBNAIL_WIDTH; ++ox)
            narrowed[static_cast<size_t>(r) * LEVEL_THUMBNAIL_WIDTH + ox] =
                Average(columns[ox], [&](int i) { return line[i]; });
    }

    Picture out;
    out.width = LEVEL_THUMBNAIL_WIDTH;
    out.height = LEVEL_THUMBNAIL_HEIGHT;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int oy = 0; oy < out.height; ++oy)
        for (int ox = 0; ox < out.width; ++ox) {
            Rgb c = Average(rows[oy], [&](int r) {
                return narrowed[static_cast<size_t>(r) * LEVEL_THUMBNAIL_WIDTH + ox];
            });
            // Rounded corners with the game's outline, anti-aliased over a pixel.
            const float d =
                RoundedRectDistance(ox + 0.5f, oy + 0.5f, float(out.width), float(out.height), CORNER_RADIUS);
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float inner = std::clamp(0.5f - (d + OUTLINE_WIDTH), 0.0f, 1.0f);
            c = {OUTLINE.r + (c.r - OUTLINE.r) * inner, OUTLINE.g + (c.g - OUTLINE.g) * inner,
                 OUTLINE.b + (c.b - OUTLINE.b) * inner};
            out.pixels[static_cast<size_t>(oy) * out.width + ox] = {Byte(c.r), Byte(c.g), Byte(c.b),
                                                                    Byte(cover * 255)};
        }
    return out;
}

Picture RenderLevelThumbnail(int levelNumber) {
    ScratchDataFolder scratch;
    engine::TestHarness h;
    engine::DataFolder::SetPath(scratch.path());
    engine::RenderConfig config;
    config.headless = true;
    config.width = CAPTURE_WIDTH;
    config.height = CAPTURE_HEIGHT;
    auto* render = h.engine().AddSystem(std::make_unique<engine::RenderSystem>(h.engine(), config));
    RegisterScenes(h.engine());
    if (!BootLevel(h.engine(), levelNumber))
        throw std::runtime_error("there is no level " + std::to_string(levelNumber));
    LevelController* level = RunUntilLevelStarts(h);
    if (!level) throw std::runtime_error("level " + std::to_string(levelNumber) + " did not start");
    h.Frame();  // the first frame of play: characters tinted, pre-drawn rails built

    for (engine::Canvas* canvas : h.engine().FindObjectsOfType<engine::Canvas>()) canvas->SetEnabled(false);
    // The level as it stands, without the guides drawn over it for play.
    for (ThrowAim* aim : h.engine().FindObjectsOfType<ThrowAim>()) aim->gameObject().SetActive(false);
    const Picture full = Capture(*render);

    engine::GameObject* background = level->gameObject().scene().Find("Background");
    for (engine::Renderer* r : h.engine().FindObjectsOfType<engine::Renderer>())
        if (&r->gameObject() != background) r->SetEnabled(false);
    const Picture backdrop = Capture(*render);
    return FrameLevelThumbnail(full, backdrop);
}

void ProvideMissingLevelThumbnails() {
    for (const LevelData& level : LevelCatalogue::Get().database().levels) {
        const std::string name = LevelCatalogue::ThumbnailSpriteName(level.levelNumber);
        if (level.spThumbnail != name) continue;  // a picture of the level's own choosing
        std::error_code ec;
        const std::string base = engine::ContentPath("sprites/" + name);
        if (std::filesystem::exists(base + ".png", ec) || std::filesystem::exists(base + ".svg", ec))
            continue;
        const int number = level.levelNumber;
        engine::Sprite::ProvideMaker(name, LEVEL_THUMBNAIL_WIDTH, LEVEL_THUMBNAIL_HEIGHT,
                                     [number] { return RenderLevelThumbnail(number).pixels; });
    }
}

void WriteLevelThumbnails(const std::string& spritesFolder, std::ostream& log) {
    namespace fs = std::filesystem;
    const LevelDatabase& db = LevelCatalogue::Get().database();
    std::set<std::string> written;
    for (const LevelData& level : db.levels) {
        const std::string name = LevelCatalogue::ThumbnailSpriteName(level.levelNumber);
        const fs::path path = fs::path(spritesFolder) / (name + ".png");
        const Picture p = RenderLevelThumbnail(level.levelNumber);
        if (!engine::SavePng(path.string(), p.width, p.height, p.pixels))
            throw std::runtime_error("cannot write " + path.string());
        written.insert(path.filename().string());
        log << path.string() << "\n";
    }
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(spritesFolder)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("thumb_level_", 0) == 0 && entry.path().extension() == ".png" && !written.count(file))
            stale.push_back(entry.path());
    }
    for (const fs::path& path : stale) {
        fs::remove(path);
        log << "removed " << path.string() << "\n";
    }
}

}  // namespace game
