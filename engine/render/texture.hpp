#pragma once
// An image in memory: RGBA bytes, rows from the top. Sprites, text and materials share textures
// by shared_ptr; the renderer uploads each one once per window, keyed by its id.
// A texture that knows how to make its pixels again (a picture file, a rendered text) lets the
// renderer drop them once it holds its own copy: the picture then lives once in memory, and
// whoever reads the pixels later (another renderer, a test) gets them made again, identical.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/background_job.hpp"
#include "engine/core/math.hpp"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Makes the same width × height × 4 bytes every time it is called (empty: a clear picture).
    using PixelSource = std::function<std::vector<uint8_t>()>;

    // `rgba` holds width × height × 4 bytes; `source`, when given, makes them again.
    Texture(std::string name, int width, int height, std::vector<uint8_t> rgba, PixelSource source = {});

    // Reads a PNG, or rasterises an SVG at its own size. Throws ContentError naming the file.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // Like Load, but an SVG whose root states its size in whole pixels, or a PNG (its header states
    // it), is made on a worker thread: the texture knows its size at once, and reading its pixels
    // waits for them. A missing
    // file still throws here; a picture that fails later is reported on stderr and stays clear.
    static std::shared_ptr<Texture> LoadInBackground(const std::string& path);
    static std::shared_ptr<Texture> Solid(int width, int height, Color32 color);
    // A picture `make` draws (width × height, rows from the top), on the thread that asks for it,
    // between frames (BackgroundJob::StartHere), or where its pixels are first read. A picture of
    // the wrong size is reported on stderr and stays clear.
    static std::shared_ptr<Texture> MakeHere(std::string name, int width, int height,
                                             std::function<std::vector<Color32>()> make);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Valid until ReleasePixels; made again here when they were released.
    const std::vector<uint8_t>& pixels() const { return *PixelData(); }
    // The pixels, kept alive by the holder even if the texture releases them meanwhile.
    std::shared_ptr<const std::vector<uint8_t>> PixelData() const;
    // Drops the pixels when they can be made again (and are not being made); a no-op otherwise.
    void ReleasePixels() const;
    bool holdsPixels() const;
    Color32 GetPixel(int x, int y) const;  // top-left origin; transparent outside
    // Every pixel fully opaque: drawn untinted, it may replace what lies under it without blending.
    bool opaque() const {
        WaitUntilReady();
        return opaque_;
    }
    // False while a worker is still rasterising it.
    bool ready() const { return !pending_ || pending_->done(); }
    // False for a picture made by MakeHere: until it is made, frames leave it out and a level
    // start does not wait for it (so that showing it never stalls a frame).
    bool waitedFor() const { return waitedFor_; }
    void WaitUntilReady() const {
        if (pending_) pending_->Wait();
    }
    // Unique for the whole run, never reused: the renderer's upload cache is keyed by it.
    uint64_t id() const { return id_; }

private:
    struct Pending {};
    Texture(Pending, std::string name, int width, int height);
    void Fill(std::vector<uint8_t> rgba);
    std::shared_ptr<const std::vector<uint8_t>> Sized(std::vector<uint8_t> rgba) const;

    std::string name_;
    int width_;
    int height_;
    PixelSource source_;
    mutable std::mutex mutex_;  // guards rgba_ once the texture is ready
    mutable std::shared_ptr<const std::vector<uint8_t>> rgba_;
    uint64_t id_;
    bool opaque_ = true;
    bool waitedFor_ = true;
    std::shared_ptr<BackgroundJob> pending_;  // set once, before anyone else sees the texture
};

// Writes `pixels` (width × height, rows from the top) as an RGBA PNG. The same pixels always give
// the same bytes. False with the reason on stderr.
bool SavePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels);

}  // namespace engine
