#include "engine/render/texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/app_identity.hpp"
#include "engine/core/json.hpp"
#include "engine/render/picture_cache.hpp"

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};

bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}
}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba, PixelSource source)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      source_(std::move(source)),
      id_(nextTextureId++) {
    Fill(std::move(rgba));
}

Texture::Texture(Pending, std::string name, int width, int height)
    : name_(std::move(name)), width_(width), height_(height), id_(nextTextureId++) {}

namespace {
struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Reads a PNG, or rasterises an SVG at its own size, from `rw` (closed here), as an RGBA32
// surface the caller frees. Throws ContentError naming `path`.
SDL_Surface* DecodeSurface(SDL_RWops* rw, bool svg, const std::string& path) {
    SDL_Surface* loaded = svg ? IMG_LoadTyped_RW(rw, 1, "SVG") : IMG_Load_RW(rw, 1);
    if (!loaded) throw ContentError(path + ": cannot read image (" + IMG_GetError() + ")");
    // An SVG comes rasterised as RGBA already: a converted copy would only add a picture's worth.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba) throw ContentError(path + ": cannot convert image (" + SDL_GetError() + ")");
    if (rgba->w <= 0 || rgba->h <= 0) {
        SDL_FreeSurface(rgba);
        throw ContentError(path + ": image has no pixels");
    }
    return rgba;
}

// `rows` rows of `s` from `first` on, into `out` (rows of the surface's width, tightly packed).
void CopyRows(SDL_Surface* s, int first, int rows, uint8_t* out) {
    SDL_LockSurface(s);
    for (int y = 0; y < rows; ++y)
        std::memcpy(out + static_cast<size_t>(y) * s->w * 4,
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(first + y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
}

Decoded DecodeFrom(SDL_RWops* rw, bool svg, const std::string& path) {
    SDL_Surface* rgba = DecodeSurface(rw, svg, path);
    Decoded out{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    CopyRows(rgba, 0, rgba->h, out.rgba.data());
    SDL_FreeSurface(rgba);
    return out;
}

Decoded Decode(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) throw ContentError(path + ": cannot open (" + SDL_GetError() + ")");
    return DecodeFrom(rw, EndsWith(path, ".svg"), path);
}

// The value of `name="123"` (or "123px") inside `tag`; 0 when it is absent or not whole pixels.
int WholePixels(const std::string& tag, const char* name) {
    const std::string key = std::string(" ") + name + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string::npos) return 0;
    size_t i = at + key.size();
    int value = 0;
    for (; i < tag.size() && tag[i] >= '0' && tag[i] <= '9' && value < 100000; ++i)
        value = value * 10 + (tag[i] - '0');
    if (tag.compare(i, 2, "px") == 0) i += 2;
    return i < tag.size() && tag[i] == '"' ? value : 0;
}

// The size an SVG rasterises at, read from its root element without parsing the drawing: only a
// root that gives width and height in whole pixels qualifies (the rasteriser renders those as
// they stand). {0, 0} otherwise.
std::pair<int, int> StatedSvgSize(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {0, 0};
    char head[2048];
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    const std::string text(head, n);
    const size_t open = text.find("<svg");
    if (open == std::string::npos) return {0, 0};
    const size_t close = text.find('>', open);
    if (close == std::string::npos) return {0, 0};
    std::string tag = text.substr(open, close - open);
    for (char& c : tag)
        if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    return {WholePixels(tag, "width"), WholePixels(tag, "height")};
}

// The whole of the file at `path`; false when it cannot be read.
bool ReadWhole(const std::string& path, std::string& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    char chunk[65536];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) out.append(chunk, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// The size a PNG's header states ({0, 0} when it is not a PNG): a page of level pictures is then
// decoded on the workers side by side instead of one after another in the frame that shows them.
std::pair<int, int> PngSize(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {0, 0};
    unsigned char head[24];
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    static const unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n != sizeof head || std::memcmp(head, SIGNATURE, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return {0, 0};
    const auto BigEndian = [&](int at) {
        return (static_cast<uint32_t>(head[at]) << 24) | (static_cast<uint32_t>(head[at + 1]) << 16) |
               (static_cast<uint32_t>(head[at + 2]) << 8) | head[at + 3];
    };
    const uint32_t w = BigEndian(16), h = BigEndian(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return {0, 0};
    return {static_cast<int>(w), static_cast<int>(h)};
}

std::string Stem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}
}  // namespace

namespace {
// A large picture (a full-screen backdrop takes the rasteriser some 200 ms) is rasterised as
// horizontal bands side by side: each band is the same drawing with its root showing only those
// rows, which the rasteriser draws exactly as it draws them in the whole picture.
constexpr long BAND_MIN_PIXELS = 512L * 512L;
constexpr int BAND_MIN_ROWS = 240;
constexpr int MAX_BANDS = 8;
constexpr int BAND_MARGIN_ROWS = 8;

// The root element's text [open, close) in `svg`, when it shows the drawing as it stands
// (viewBox "0 0 W H" over a W x H picture): only then can it be cut into bands.
bool BandableRoot(const std::string& svg, int w, int h, size_t& open, size_t& close) {
    open = svg.find("<svg");
    if (open == std::string::npos) return false;
    close = svg.find('>', open);
    if (close == std::string::npos) return false;
    const std::string root = svg.substr(open, close - open);
    const std::string size = " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"";
    const std::string view = " viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\"";
    return root.find(size) != std::string::npos && root.find(view) != std::string::npos;
}

std::string Band(const std::string& svg, size_t open, size_t close, int w, int h, int y0, int rows) {
    std::string root = svg.substr(open, close - open);
    const std::string ws = std::to_string(w), hs = std::to_string(h);
    const std::string size = " width=\"" + ws + "\" height=\"" + hs + "\"";
    const std::string view = " viewBox=\"0 0 " + ws + " " + hs + "\"";
    root.replace(root.find(size), size.size(),
                 " width=\"" + ws + "\" height=\"" + std::to_string(rows) + "\"");
    root.replace(root.find(view), view.size(),
                 " viewBox=\"0 " + std::to_string(y0) + " " + ws + " " + std::to_string(rows) + "\"");
    return svg.substr(0, open) + root + svg.substr(close);
}

// Rasterises `path` (w x h as its root states) into rgba, in bands on the workers when it is
// large. False when it cannot be cut (the caller then rasterises it whole).
bool DecodeInBands(const std::string& path, int w, int h, std::vector<uint8_t>& rgba) {
    if (static_cast<long>(w) * h < BAND_MIN_PIXELS || h < 2 * BAND_MIN_ROWS) return false;
    std::string svg;
    if (!ReadWhole(path, svg)) return false;
    size_t open = 0, close = 0;
    if (!BandableRoot(svg, w, h, open, close)) return false;
    const int bands = std::min(MAX_BANDS, h / BAND_MIN_ROWS);
    // One large picture at a time, each over all the workers: a scene asking for several
    // backdrops and panels at once then holds one of them half made, not all (the bands keep
    // the workers busy either way). Band jobs wait for nothing, so the holder always finishes.
    static std::mutex oneAtATime;
    std::lock_guard gate(oneAtATime);
    rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    std::vector<std::shared_ptr<BackgroundJob>> jobs;
    std::vector<char> ok(static_cast<size_t>(bands), 0);
    for (int b = 0; b < bands; ++b) {
        const int y0 = h * b / bands, rows = h * (b + 1) / bands - y0;
        // Each band is drawn with a margin of rows it does not keep: the rasteriser clips shapes at
        // a picture's edge, which must not change the rows next to a seam.
        const int from = std::max(0, y0 - BAND_MARGIN_ROWS), to = std::min(h, y0 + rows + BAND_MARGIN_ROWS);
        jobs.push_back(BackgroundJob::Start([&, b, y0, rows, from, to] {
            try {
                const std::string text = Band(svg, open, close, w, h, from, to - from);
                SDL_Surface* band =
                    DecodeSurface(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), true, path);
                if (band->w == w && band->h == to - from) {
                    CopyRows(band, y0 - from, rows, rgba.data() + static_cast<size_t>(y0) * w * 4);
                    ok[static_cast<size_t>(b)] = 1;
                }
                SDL_FreeSurface(band);
            } catch (const std::exception&) {
            }
        }));
    }
    for (size_t b = jobs.size(); b-- > 0;) jobs[b]->Wait();  // from the back: this thread helps
    return std::all_of(ok.begin(), ok.end(), [](char c) { return c != 0; });
}
}  // namespace

std::shared_ptr<const std::vector<uint8_t>> Texture::Sized(std::vector<uint8_t> rgba) const {
    rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    return std::make_shared<const std::vector<uint8_t>>(std::move(rgba));
}

void Texture::Fill(std::vector<uint8_t> rgba) {
    auto data = Sized(std::move(rgba));
    bool opaque = true;
    for (size_t i = 3; i < data->size() && opaque; i += 4) opaque = (*data)[i] == 255;
    std::lock_guard lock(mutex_);
    rgba_ = std::move(data);
    opaque_ = opaque;
}

std::shared_ptr<const std::vector<uint8_t>> Texture::PixelData() const {
    WaitUntilReady();
    std::lock_guard lock(mutex_);
    if (!rgba_) rgba_ = Sized(source_());
    return rgba_;
}

void Texture::ReleasePixels() const {
    if (!source_ || !ready()) return;
    std::lock_guard lock(mutex_);
    rgba_.reset();
}

bool Texture::holdsPixels() const {
    WaitUntilReady();
    std::lock_guard lock(mutex_);
    return rgba_ != nullptr;
}

namespace {
// The pixels of `path` at w x h, made again after the renderer released them: the same bytes as
// the first time (a picture that can no longer be read comes back clear, with the reason).
Texture::PixelSource PictureSource(std::string path, int w, int h) {
    return [path = std::move(path), w, h]() -> std::vector<uint8_t> {
        try {
            const bool svg = EndsWith(path, ".svg");
            std::string drawing;
            std::vector<uint8_t> pixels;
            if (svg && ReadWhole(path, drawing) && picture_cache::Read(drawing, w, h, pixels)) return pixels;
            if (!svg || !DecodeInBands(path, w, h, pixels)) {
                Decoded d = Decode(path);
                if (d.width != w || d.height != h)
                    throw ContentError(path + ": rasterised at " + std::to_string(d.width) + " x " +
                                       std::to_string(d.height) + ", not at " + std::to_string(w) + " x " +
                                       std::to_string(h));
                pixels = std::move(d.rgba);
            }
            if (!drawing.empty()) picture_cache::Write(drawing, w, h, pixels);
            return pixels;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", App().name.c_str(), e.what());
            return {};
        }
    };
}
}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) throw ContentError(path + ": image file not found");
    Decoded d = Decode(path);
    return std::make_shared<Texture>(Stem(path), d.width, d.height, std::move(d.rgba),
                                     PictureSource(path, d.width, d.height));
}

std::shared_ptr<Texture> Texture::LoadInBackground(const std::string& path) {
    const bool svg = EndsWith(path, ".svg");
    if (!svg && !EndsWith(path, ".png")) return Load(path);
    if (!std::filesystem::is_regular_file(path)) throw ContentError(path + ": image file not found");
    const auto [w, h] = svg ? StatedSvgSize(path) : PngSize(path);
    if (w <= 0 || h <= 0) return Load(path);
    std::shared_ptr<Texture> tex(new Texture(Pending{}, Stem(path), w, h));
    tex->source_ = PictureSource(path, w, h);
    std::weak_ptr<Texture> weak = tex;
    tex->pending_ = BackgroundJob::Start([weak] {
        auto t = weak.lock();
        if (!t) return;
        t->Fill(t->source_());
    });
    return tex;
}

std::shared_ptr<Texture> Texture::MakeHere(std::string name, int width, int height,
                                           std::function<std::vector<Color32>()> make) {
    std::shared_ptr<Texture> tex(new Texture(Pending{}, std::move(name), width, height));
    tex->waitedFor_ = false;
    std::weak_ptr<Texture> weak = tex;
    tex->pending_ = BackgroundJob::StartHere([weak, make = std::move(make)] {
        auto t = weak.lock();
        if (!t) return;
        try {
            const std::vector<Color32> pixels = make();
            if (pixels.size() != static_cast<size_t>(t->width_) * static_cast<size_t>(t->height_))
                throw ContentError(t->name_ + ": made at the wrong size");
            std::vector<uint8_t> rgba(pixels.size() * 4);
            std::memcpy(rgba.data(), pixels.data(), rgba.size());
            t->Fill(std::move(rgba));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "heartrail: %s\n", e.what());
            t->Fill({});
        }
    });
    return tex;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color32 color) {
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < bytes.size(); i += 4) {
        bytes[i] = color.r;
        bytes[i + 1] = color.g;
        bytes[i + 2] = color.b;
        bytes[i + 3] = color.a;
    }
    return std::make_shared<Texture>("solid", width, height, std::move(bytes));
}

bool SavePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        std::fprintf(stderr, "%s: cannot write %s: the picture is not %d x %d\n", App().name.c_str(),
                     path.c_str(), width, height);
        return false;
    }
    // SDL only reads through the pointer here.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height,
                                                        32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", App().name.c_str(), path.c_str(), SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok)
        std::fprintf(stderr, "%s: cannot write %s: %s\n", App().name.c_str(), path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const auto data = PixelData();
    const uint8_t* p = data->data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine
