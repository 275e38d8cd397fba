#include "engine/render/render_system.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/scene_walk.hpp"
#include "engine/render/screen_overlay.hpp"
#include "engine/render/sdl_input_source.hpp"

namespace engine {

namespace {

// Output pixels. SDL 2.26's software renderer maps texels wrongly across triangles much larger
// than this (a screen-sized picture on two triangles shows shifted strips), so larger ones are cut.
constexpr float SOFTWARE_MAX_TRIANGLE_PIXELS = 128.0f;

// SDL 2.26 turns pairs of software-rendered triangles that form an axis-aligned rectangle into a
// rectangle copy whose edges are truncated to whole pixels, which opens one-pixel cracks between
// neighbouring pieces and shifts small textures. A sub-pixel nudge that depends only on the
// vertex itself (so shared vertices stay shared) keeps such pairs triangles.
float Nudge(float along, float across) {
    const float f = across * 0.61803398875f;
    return along + (f - std::floor(f)) * (1.0f / 256.0f);
}

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

std::runtime_error SdlFailure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

struct RenderSystem::Impl : GeometrySink {
    Engine& engine;
    RenderConfig config;
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;  // headless only
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlInputSource> input;
    bool ownsVideo = false;
    bool fullscreen = false;

    struct Upload {
        SDL_Texture* texture;
        long lastUsed;
    };
    std::unordered_map<uint64_t, Upload> uploads;
    long frame = 0;

    DrawList list{this};
    DrawList::Stats lastStats;
    Viewport vp;
    std::vector<SDL_Vertex> sdlVertices;
    bool reportedRejection = false;
    bool software = false;

    struct Item {
        Renderer* renderer;
        int sortingOrder;
        float z;
        int index;
        int layer;
    };
    struct OverlayItem {
        ScreenOverlay* overlay;
        const Camera* camera;
        int sortingOrder;
        int index;
    };
    std::vector<Camera*> cameras;
    std::vector<Item> items;
    std::vector<OverlayItem> overlays;

    Impl(Engine& e, RenderConfig c) : engine(e), config(std::move(c)) {}

    ~Impl() override {
        for (auto& [id, up] : uploads) SDL_DestroyTexture(up.texture);
        uploads.clear();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
        if (window) SDL_DestroyWindow(window);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    void Open() {
        if (config.headless) {
            const int w = config.width > 0 ? config.width : REFERENCE_WIDTH;
            const int h = config.height > 0 ? config.height : REFERENCE_HEIGHT;
            target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            if (!target) throw SdlFailure("cannot create the offscreen picture");
            renderer = SDL_CreateSoftwareRenderer(target);
            if (!renderer) throw SdlFailure("cannot create the software renderer");
            return;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlFailure("cannot start video");
        ownsVideo = true;
        int w = config.width, h = config.height;
        if (w <= 0 || h <= 0) {
            SDL_Rect usable{0, 0, 0, 0};
            if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable = {0, 0, 540, 960};
            h = std::max(320, usable.h * 9 / 10);
            w = h * REFERENCE_WIDTH / REFERENCE_HEIGHT;
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  flags);
        if (!window) throw SdlFailure("cannot open the window");
        fullscreen = config.fullscreen;
        SDL_SetWindowMinimumSize(window, 90, 160);
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer) throw SdlFailure("cannot create a renderer for the window");
    }

    void OutputSize(int& w, int& h) const {
        w = h = 0;
        if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    }

    SDL_Texture* TextureFor(const Texture* t) {
        auto it = uploads.find(t->id());
        if (it != uploads.end()) {
            it->second.lastUsed = frame;
            return it->second.texture;
        }
        SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             t->width(), t->height());
        if (!tex) return nullptr;
        SDL_UpdateTexture(tex, nullptr, t->pixels().data(), t->width() * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        uploads.emplace(t->id(), Upload{tex, frame});
        return tex;
    }

    bool Submit(const Texture* texture, const DrawVertex* v, int n, const int* idx, int m) override {
        SDL_Texture* tex = nullptr;
        if (texture) {
            tex = TextureFor(texture);
            if (!tex) return false;
        }
        sdlVertices.resize(static_cast<size_t>(n));
        const float refH = static_cast<float>(REFERENCE_HEIGHT);
        for (int i = 0; i < n; ++i) {
            SDL_Vertex& s = sdlVertices[static_cast<size_t>(i)];
            const float x = vp.x + v[i].position.x * vp.scale;
            const float y = vp.y + (refH - v[i].position.y) * vp.scale;
            s.position.x = software ? Nudge(x, y) : x;
            s.position.y = software ? Nudge(y, x) : y;
            s.color = {ToByte(v[i].color.r), ToByte(v[i].color.g), ToByte(v[i].color.b),
                       ToByte(v[i].color.a)};
            s.tex_coord.x = v[i].uv.x;
            s.tex_coord.y = v[i].uv.y;
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // flat-colour triangles blend too
        if (SDL_RenderGeometry(renderer, tex, sdlVertices.data(), n, idx, m) != 0) {
            if (!reportedRejection)
                std::fprintf(stderr, "heartrail: a draw call was refused: %s\n", SDL_GetError());
            reportedRejection = true;
            return false;
        }
        return true;
    }

    void Gather() {
        cameras.clear();
        items.clear();
        overlays.clear();
        int index = 0;
        ForEachActiveComponent(engine, [&](Component& c) {
            ++index;
            if (auto* cam = dynamic_cast<Camera*>(&c)) {
                cameras.push_back(cam);
            } else if (auto* r = dynamic_cast<Renderer*>(&c)) {
                items.push_back(
                    {r, r->sortingOrder, r->transform().position().z, index, r->gameObject().layer});
            } else if (auto* o = dynamic_cast<ScreenOverlay*>(&c)) {
                overlays.push_back({o, o->overlayCamera(), o->overlaySortingOrder(), index});
            }
        });
        std::sort(cameras.begin(), cameras.end(),
                  [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.z != b.z) return a.z > b.z;
            return a.index < b.index;
        });
        std::sort(overlays.begin(), overlays.end(), [](const OverlayItem& a, const OverlayItem& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.index < b.index;
        });
    }

    void DrawOverlays(const Camera* camera) {
        for (const OverlayItem& o : overlays)
            if (o.camera == camera) o.overlay->DrawOverlay(list);
        list.Flush();
    }

    // The whole picture, without presenting it.
    void DrawFrame() {
        ++frame;
        list.ResetStats();
        int w, h;
        OutputSize(w, h);
        vp = Letterbox(w, h, REFERENCE_WIDTH, REFERENCE_HEIGHT);
        list.SetMaxTriangleExtent(software && vp.scale > 0 ? SOFTWARE_MAX_TRIANGLE_PIXELS / vp.scale : 0.0f);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (vp.width <= 0 || vp.height <= 0) return;  // minimised: nothing to draw into
        const SDL_Rect clip{vp.x, vp.y, vp.width, vp.height};
        SDL_RenderSetClipRect(renderer, &clip);

        Gather();
        for (Camera* cam : cameras) {
            if (cam->clearFlags == Camera::ClearFlags::SolidColor) {
                const Color bg = cam->backgroundColor;
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
                SDL_RenderFillRect(renderer, &clip);
            }
            const CameraProjection view = cam->projection();
            for (const Item& it : items)
                if (it.layer >= 0 && it.layer < 32 && (cam->cullingMask & (1 << it.layer)))
                    it.renderer->Draw(list, view);
            list.Flush();
            DrawOverlays(cam);
        }
        DrawOverlays(nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        lastStats = list.stats();
        if (frame % 60 == 0) DropIdleTextures();
    }

    void DropIdleTextures() {
        for (auto it = uploads.begin(); it != uploads.end();) {
            if (frame - it->second.lastUsed > TEXTURE_IDLE_FRAMES) {
                SDL_DestroyTexture(it->second.texture);
                it = uploads.erase(it);
            } else {
                ++it;
            }
        }
    }
};

RenderSystem::RenderSystem(Engine& engine, RenderConfig config)
    : impl_(std::make_unique<Impl>(engine, std::move(config))) {
    impl_->Open();
    SDL_RendererInfo info;
    impl_->software = impl_->config.headless || (SDL_GetRendererInfo(impl_->renderer, &info) == 0 &&
                                                 (info.flags & SDL_RENDERER_SOFTWARE));
    engine.config().screenWidth = REFERENCE_WIDTH;
    engine.config().screenHeight = REFERENCE_HEIGHT;
    if (!impl_->config.headless) {
        impl_->input = std::make_unique<SdlInputSource>(engine, *this);
        engine.SetInputSource(impl_->input.get());
    }
}

RenderSystem::~RenderSystem() {
    if (impl_->input) impl_->engine.SetInputSource(nullptr);
}

void RenderSystem::Render() {
    impl_->DrawFrame();
    if (!impl_->config.headless) SDL_RenderPresent(impl_->renderer);
}

bool RenderSystem::headless() const {
    return impl_->config.headless;
}

int RenderSystem::outputWidth() const {
    int w, h;
    impl_->OutputSize(w, h);
    return w;
}

int RenderSystem::outputHeight() const {
    int w, h;
    impl_->OutputSize(w, h);
    return h;
}

Viewport RenderSystem::viewport() const {
    int w, h;
    impl_->OutputSize(w, h);
    return Letterbox(w, h, REFERENCE_WIDTH, REFERENCE_HEIGHT);
}

void RenderSystem::ToggleFullscreen() {
    if (!impl_->window) return;
    impl_->fullscreen = !impl_->fullscreen;
    SDL_SetWindowFullscreen(impl_->window, impl_->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Vector2 RenderSystem::WindowToScreen(float windowX, float windowY) const {
    int ow, oh;
    impl_->OutputSize(ow, oh);
    float sx = 1, sy = 1;
    if (impl_->window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(impl_->window, &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(ow) / ww;
            sy = static_cast<float>(oh) / wh;
        }
    }
    return Letterbox(ow, oh, REFERENCE_WIDTH, REFERENCE_HEIGHT)
        .OutputToReference({windowX * sx, windowY * sy}, REFERENCE_HEIGHT);
}

Vector2 RenderSystem::NormalizedWindowToScreen(float x, float y) const {
    int ow, oh;
    impl_->OutputSize(ow, oh);
    return Letterbox(ow, oh, REFERENCE_WIDTH, REFERENCE_HEIGHT)
        .OutputToReference({x * ow, y * oh}, REFERENCE_HEIGHT);
}

bool RenderSystem::Capture(std::vector<Color32>& pixels, int& width, int& height) {
    impl_->DrawFrame();
    impl_->OutputSize(width, height);
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{});
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) !=
        0) {
        std::fprintf(stderr, "heartrail: cannot read the picture back: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    std::vector<Color32> pixels;
    int w = 0, h = 0;
    return Capture(pixels, w, h) && SavePng(path, w, h, pixels);
}

const DrawList::Stats& RenderSystem::lastFrameStats() const {
    return impl_->lastStats;
}
int RenderSystem::uploadedTextureCount() const {
    return static_cast<int>(impl_->uploads.size());
}

}  // namespace engine
