// What the software renderer draws: sprites at known places, tinted and tiled meshes across tile
// boundaries, lines, draw order, cameras and their masks, the letterbox and screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/content_path.hpp"
#include "engine/core/json.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_fixture.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

using engine::Color;
using engine::Material;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Texture;
using rendertest::Fixture;
using rendertest::Near;

struct ContentDirGuard {
    ContentDirGuard() { engine::SetContentDir(std::string(HEARTRAIL_TEST_FIXTURES) + "/render"); }
    ~ContentDirGuard() { engine::SetContentDir(""); }
};

SpriteRenderer* AddSprite(const char* name, engine::Vector3 at, Sprite sprite) {
    auto* go = engine::CreateGameObject(name);
    go->transform().localPosition = at;
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    return r;
}

TEST(RenderPixels, SvgSpriteAppearsAtItsWorldPlaceWithItsSize) {
    ContentDirGuard dir;
    Fixture f;
    const Sprite red = Sprite::Load("red_square");  // 100 px at 100 px per unit: 1 × 1 unit
    EXPECT_EQ(red, Sprite::Load("red_square"));     // rasterised once
    AddSprite("s", {1, 2, 0}, red);
    const auto p = f.Frame();
    // Centre (1, 2) is output pixel (183, 144); the square spans ±24 pixels.
    EXPECT_TRUE(Near(p.at(183, 144), 255, 0, 0));
    EXPECT_TRUE(Near(p.at(183 - 22, 144 + 22), 255, 0, 0));
    EXPECT_TRUE(Near(p.at(183 - 27, 144), 0, 0, 0));
    EXPECT_TRUE(Near(p.at(183, 144 - 27), 0, 0, 0));
    EXPECT_TRUE(Near(p.at(135, 240), 0, 0, 0));
    EXPECT_EQ(f.render->lastFrameStats().rejectedCalls, 0);
}

TEST(RenderPixels, MissingSpriteIsAContentErrorNamingTheFile) {
    ContentDirGuard dir;
    try {
        Sprite::Load("no_such_picture");
        FAIL();
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("no_such_picture"), std::string::npos);
    }
    EXPECT_FALSE(Sprite::TryLoad("no_such_picture"));
}

// A root that states its size in whole pixels is rasterised on a worker; any other is read on
// the spot. Either way the sprite is the picture Texture::Load gives.
TEST(RenderPixels, SpritesLoadTheSameInTheBackgroundAndOnTheSpot) {
    ContentDirGuard dir;
    for (const char* name : {"red_square", "unsized"}) {
        const Sprite s = Sprite::Load(name);
        const auto direct =
            Texture::Load(std::string(HEARTRAIL_TEST_FIXTURES) + "/render/sprites/" + name + ".svg");
        EXPECT_EQ(s.texture()->width(), direct->width()) << name;
        EXPECT_EQ(s.texture()->height(), direct->height()) << name;
        EXPECT_TRUE(s.texture()->pixels() == direct->pixels()) << name;
        EXPECT_TRUE(s.texture()->ready()) << name;
    }
}

// Once uploaded, a picture that can be made again lives only in the renderer; another engine in
// the process, and anyone reading its pixels, gets them made again, the very same.
TEST(RenderPixels, SpritesUploadedAreHeldOnceAndMadeAgainOnDemand) {
    ContentDirGuard dir;
    const Sprite two = Sprite::Load("two_tone");
    const auto original = *two.texture()->PixelData();
    const auto solid = Texture::Solid(4, 4, {10, 20, 30, 255});
    std::vector<engine::Color32> first;
    for (int round = 0; round < 2; ++round) {
        Fixture f;
        AddSprite("s", {0, 0, 0}, two)->size = {4, 2};
        AddSprite("solid", {0, 3, 0}, Sprite(solid));
        const auto p = f.Frame();
        EXPECT_FALSE(two.texture()->holdsPixels()) << round;
        EXPECT_TRUE(solid->holdsPixels()) << round;  // nothing could make it again
        EXPECT_TRUE(Near(p.atWorld(-1, 0), 0, 255, 0)) << round;
        if (round == 0)
            first = p.pixels;
        else
            EXPECT_TRUE(p.pixels == first);
    }
    EXPECT_TRUE(two.texture()->pixels() == original);
    EXPECT_EQ(two.texture()->GetPixel(0, 0),
              (engine::Color32{original[0], original[1], original[2], original[3]}));
}

// A large picture lives while something shows it: with the last holder its upload goes, and
// asking again makes it anew, the same. A small one stays cached for the run.
TEST(RenderPixels, LargePicturesGoWithTheirLastHolderSmallOnesStay) {
    ContentDirGuard dir;
    Fixture f;
    std::weak_ptr<Texture> large, small;
    std::vector<uint8_t> original;
    int shown = 0;
    {
        const Sprite big = Sprite::Load("large_plain");  // 600 x 600: over a MiB
        const Sprite two = Sprite::Load("two_tone");
        large = big.texture();
        small = two.texture();
        original = *big.texture()->PixelData();
        auto* a = AddSprite("big", {0, 0, 0}, big);
        auto* b = AddSprite("two", {0, 3, 0}, two);
        f.Frame();
        shown = f.render->uploadedTextureCount();
        EXPECT_EQ(Sprite::Load("large_plain"), big) << "while shown, the same picture";
        engine::Destroy(a->gameObject());
        engine::Destroy(b->gameObject());
    }
    f.Frame();
    f.Frame();
    EXPECT_TRUE(large.expired());
    EXPECT_FALSE(small.expired());
    EXPECT_EQ(f.render->uploadedTextureCount(), shown - 1);
    const Sprite again = Sprite::Load("large_plain");
    EXPECT_TRUE(again.texture()->pixels() == original);
    AddSprite("again", {0, 0, 0}, again)->size = {6, 6};
    EXPECT_TRUE(Near(f.Frame().atWorld(0, 1), 255, 0, 0));
}

TEST(RenderPixels, SpriteFlipTintAndSizeApply) {
    ContentDirGuard dir;
    Fixture f;
    auto* r = AddSprite("s", {0, 0, 0}, Sprite::Load("two_tone"));  // green left, blue right, 1 × 0.5 units
    r->size = {4, 2};
    auto p = f.Frame();
    EXPECT_TRUE(Near(p.atWorld(-1, 0), 0, 255, 0));
    EXPECT_TRUE(Near(p.atWorld(1, 0), 0, 0, 255));
    EXPECT_TRUE(Near(p.atWorld(-1.9f, 0.9f), 0, 255, 0));
    EXPECT_TRUE(Near(p.atWorld(0, 1.2f), 0, 0, 0));
    r->flipX = true;
    r->color = {1, 1, 1, 0.5f};
    p = f.Frame();
    EXPECT_TRUE(Near(p.atWorld(-1, 0), 0, 0, 128));
    EXPECT_TRUE(Near(p.atWorld(1, 0), 0, 128, 0));
}

// An 8 × 8 texture, its left half white and its right half `right`, on a mesh of its own with
// that texture scaled to 3.5 tiles across.
engine::MeshRenderer* StripedMesh(uint8_t right, std::vector<engine::Vector3> vertices,
                                  std::vector<engine::Vector2> uv, std::vector<int> triangles) {
    std::vector<uint8_t> px;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint8_t v = x < 4 ? 255 : right;
            px.insert(px.end(), {v, v, v, 255});
        }
    auto* go = engine::CreateGameObject("rail");
    auto* filter = go->AddComponent<engine::MeshFilter>();
    filter->mesh = std::make_shared<engine::Mesh>();
    filter->mesh->vertices = std::move(vertices);
    filter->mesh->uv = std::move(uv);
    filter->mesh->triangles = std::move(triangles);
    auto* mr = go->AddComponent<engine::MeshRenderer>();
    Material* m = mr->material();
    m->SetTexture(Material::PropertyToID("_MainTex"), std::make_shared<Texture>("stripes", 8, 8, px));
    m->SetTextureScale(Material::PropertyToID("_MainTex"), {3.5f, 1});
    return mr;
}

// A 4 × 1 unit quad whose uv run 0..1, drawn with a black/white texture scaled to 3.5 tiles and
// tinted green: 7 bands alternate white and black, and no draw call is refused.
TEST(RenderPixels, TintedMeshTilesAcrossTileBoundaries) {
    Fixture f;
    engine::MeshRenderer* mr = StripedMesh(0, {{-2, -0.5f, 0}, {-2, 0.5f, 0}, {2, -0.5f, 0}, {2, 0.5f, 0}},
                                           {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {2, 0, 1, 1, 3, 2});
    mr->material()->SetColor(Material::PropertyToID("_Tint"), {0, 1, 0, 1});
    const auto p = f.Frame();
    EXPECT_EQ(f.render->lastFrameStats().rejectedCalls, 0);
    EXPECT_GT(f.render->lastFrameStats().drawCalls, 0);
    // Each tile is 4/3.5 units; its first half is white.
    const float tile = 4.0f / 3.5f;
    for (int band = 0; band < 7; ++band) {
        const float x = -2 + (band + 0.5f) * tile / 2;
        const bool white = band % 2 == 0;
        EXPECT_TRUE(Near(p.atWorld(x, 0), 0, white ? 255 : 0, 0)) << "band " << band;
    }
}

// A mesh crossing itself (a 4 × 1 quad, then a 1 × 4 one over it) with striped, tiled uv. Drawn as
// one coat at full tint it gives the very pixels of its triangles drawn one over another; faded,
// the crossing is as light as either arm, where triangles blended twice make it brighter.
TEST(RenderPixels, AMeshDrawnAsOneCoatPaintsItsCrossingOnce) {
    Fixture f;
    engine::MeshRenderer* mr = StripedMesh(160,
                                           {{-2, -0.5f, 0},
                                            {-2, 0.5f, 0},
                                            {2, -0.5f, 0},
                                            {2, 0.5f, 0},
                                            {0.5f, -2, 0},
                                            {-0.5f, -2, 0},
                                            {0.5f, 2, 0},
                                            {-0.5f, 2, 0}},
                                           {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}},
                                           {2, 0, 1, 1, 3, 2, 6, 4, 5, 5, 7, 6});
    Material* m = mr->material();
    const int tint = Material::PropertyToID("_Tint");

    const auto triangles = f.Frame();
    mr->oneCoat = true;
    const auto coat = f.Frame();
    EXPECT_EQ(triangles.pixels, coat.pixels);
    EXPECT_EQ(f.render->lastFrameStats().rejectedCalls, 0);
    EXPECT_GT(f.render->lastFrameStats().coatOverlapPixels, 0);

    m->SetColor(tint, {1, 1, 1, 0.5f});
    const auto fadedCoat = f.Frame();
    mr->oneCoat = false;
    const auto fadedTriangles = f.Frame();
    // Over black, a pixel painted once at half tint is its full-tint colour halved, at the
    // crossing (the vertical arm on top) as on either arm.
    for (const engine::Vector2 at : {engine::Vector2{0, 0}, {-1.5f, 0}, {0, 1.5f}}) {
        const auto full = coat.atWorld(at.x, at.y);
        EXPECT_TRUE(Near(fadedCoat.atWorld(at.x, at.y), full.r / 2, full.g / 2, full.b / 2))
            << at.x << ", " << at.y;
    }
    EXPECT_GT(fadedTriangles.atWorld(0, 0).r, fadedCoat.atWorld(0, 0).r + 20) << "blended twice";
    EXPECT_EQ(fadedTriangles.atWorld(-1.5f, 0).r, fadedCoat.atWorld(-1.5f, 0).r);
}

// A screen-sized picture on one quad: the software renderer's interpolation breaks down across
// large triangles with large textures unless they are cut into pieces.
TEST(RenderPixels, ScreenSizedPictureMapsEveryPixel) {
    Fixture f(540, 960);
    const int tw = 1080, th = 1920;
    std::vector<uint8_t> px(static_cast<size_t>(tw) * th * 4);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * tw + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / (tw - 1));
            p[1] = static_cast<uint8_t>(y * 255 / (th - 1));
            p[2] = 0;
            p[3] = 255;
        }
    auto* r = AddSprite("background", {0, 0, 0}, Sprite(std::make_shared<Texture>("gradient", tw, th, px)));
    r->size = {5.625f, 10};
    const auto p = f.Frame();
    int wrong = 0;
    for (int y = 2; y < p.height; y += 7)
        for (int x = 2; x < p.width; x += 7) {
            const auto c = p.at(x, y);
            const int wantR = x * 255 / (p.width - 1), wantG = y * 255 / (p.height - 1);
            if (std::abs(c.r - wantR) > 6 || std::abs(c.g - wantG) > 6) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

// The pieces a large picture is cut into meet without a one-pixel crack between them.
TEST(RenderPixels, CutPicturesLeaveNoCracks) {
    Fixture f(540, 960);  // 96 pixels per unit
    auto* r = AddSprite("panel", {0.013f, -0.021f, 0}, Sprite(Texture::Solid(256, 256, {255, 0, 0, 255})));
    r->size = {4.3f, 4.3f};  // about 413 pixels: cut at several grid lines
    const auto p = f.Frame();
    int holes = 0;
    const int x0 = 270 - 200, x1 = 270 + 200, y0 = 480 - 200, y1 = 480 + 200;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) holes += Near(p.at(x, y), 255, 0, 0) ? 0 : 1;
    EXPECT_EQ(holes, 0);
}

TEST(RenderPixels, LineWithScaledAnimatedTextureDraws) {
    Fixture f;
    auto* go = engine::CreateGameObject("preview");
    auto* line = go->AddComponent<engine::LineRenderer>();
    Material* m = line->material();
    const int id = Material::PropertyToID("_AnimatedTex");
    m->sampledTextureId = id;
    m->SetTexture(id, Texture::Solid(8, 8, {255, 255, 0, 255}));
    std::vector<engine::Vector3> pts;
    for (int i = 0; i <= 20; ++i) pts.push_back({-2.0f + i * 0.2f, 0.5f * (i % 2), 0});
    line->SetPositions(pts);
    line->SetWidth(0.3f);
    m->SetTextureScale(id, {line->positionCount() * 0.33f, 1});
    const auto p = f.Frame();
    EXPECT_EQ(f.render->lastFrameStats().rejectedCalls, 0);
    EXPECT_TRUE(Near(p.atWorld(-1.9f, 0.25f), 255, 255, 0));
    EXPECT_TRUE(Near(p.atWorld(1.9f, 0.25f), 255, 255, 0));
    EXPECT_TRUE(Near(p.atWorld(0, -1), 0, 0, 0));
}

TEST(RenderPixels, SortingOrderThenDistanceDecideWhatIsOnTop) {
    Fixture f;
    const Sprite red(Texture::Solid(100, 100, {255, 0, 0, 255}));
    const Sprite blue(Texture::Solid(100, 100, {0, 0, 255, 255}));
    auto* a = AddSprite("a", {0, 0, 0}, red);
    auto* b = AddSprite("b", {0.5f, 0, 0}, blue);
    EXPECT_TRUE(Near(f.Frame().atWorld(0.25f, 0), 0, 0, 255));  // same order: created later on top
    a->sortingOrder = 1;
    EXPECT_TRUE(Near(f.Frame().atWorld(0.25f, 0), 255, 0, 0));
    a->sortingOrder = 0;
    b->transform().localPosition.z = 1;  // farther away: drawn first
    EXPECT_TRUE(Near(f.Frame().atWorld(0.25f, 0), 255, 0, 0));
}

TEST(RenderPixels, CamerasDrawInDepthOrderAndHonourTheirMasks) {
    Fixture f;
    f.camera->cullingMask = 1 << 0;
    auto* s = AddSprite("on layer 3", {0, 0, 0}, Sprite(Texture::Solid(100, 100, {255, 0, 0, 255})));
    s->gameObject().layer = 3;
    EXPECT_TRUE(Near(f.Frame().atWorld(0, 0), 0, 0, 0));  // culled

    auto* go = engine::CreateGameObject("overlay camera");
    go->transform().localPosition = {0, 0, -10};
    auto* top = go->AddComponent<engine::Camera>();
    top->depth = 1;
    top->cullingMask = 1 << 3;
    top->orthographicSize = 2.5f;  // zoomed in twice
    top->clearFlags = engine::Camera::ClearFlags::Nothing;
    f.camera->backgroundColor = {0, 0, 1, 1};
    auto p = f.Frame();
    EXPECT_TRUE(Near(p.atWorld(0, 0), 255, 0, 0));
    EXPECT_TRUE(Near(p.atWorld(0.8f, 0), 255, 0, 0));  // 2 × 0.5 units wide through the zoom
    EXPECT_TRUE(Near(p.atWorld(1.2f, 0), 0, 0, 255));  // the first camera's background shows
    top->SetEnabled(false);
    p = f.Frame();
    EXPECT_TRUE(Near(p.atWorld(0, 0), 0, 0, 255));
}

TEST(RenderPixels, WideOutputIsLetterboxed) {
    Fixture f(480, 480);  // picture 270 × 480 in the middle, bars of 105 pixels
    f.camera->backgroundColor = {1, 1, 1, 1};
    const auto p = f.Frame();
    EXPECT_TRUE(Near(p.at(50, 240), 0, 0, 0));
    EXPECT_TRUE(Near(p.at(430, 240), 0, 0, 0));
    EXPECT_TRUE(Near(p.at(110, 240), 255, 255, 255));
    EXPECT_TRUE(Near(p.at(370, 10), 255, 255, 255));
    EXPECT_EQ(f.render->viewport().x, 105);
}

TEST(RenderPixels, ScreenshotIsAPngOfTheFrame) {
    Fixture f;
    AddSprite("s", {0, 0, 0}, Sprite(Texture::Solid(100, 100, {0, 255, 0, 255})));
    f.harness.Frame();
    const std::string path = ::testing::TempDir() + "render_shot.png";
    ASSERT_TRUE(f.render->SaveScreenshot(path));
    auto png = Texture::Load(path);
    EXPECT_EQ(png->width(), rendertest::W);
    EXPECT_EQ(png->height(), rendertest::H);
    EXPECT_TRUE(Near(png->GetPixel(135, 240), 0, 255, 0));
    EXPECT_TRUE(Near(png->GetPixel(5, 5), 0, 0, 0));
    std::remove(path.c_str());
    EXPECT_FALSE(f.render->SaveScreenshot("/nonexistent-dir/x.png"));
}

TEST(RenderPixels, TheSoftwarePictureRepeatsExactly) {
    auto draw = [] {
        Fixture f;
        auto* go = engine::CreateGameObject("line");
        auto* line = go->AddComponent<engine::LineRenderer>();
        line->SetPositions({{-3, -3, 0}, {0, 1, 0}, {2, -1, 0}, {3, 4, 0}});
        line->startColor = {1, 0, 0, 1};
        line->endColor = {0, 0, 1, 0.5f};
        line->SetWidth(0.4f);
        return f.Frame().pixels;
    };
    EXPECT_EQ(draw(), draw());
}

// A whole picture on whole pixels is copied texel for texel: four texels over 48 pixels give four
// bands of exactly 12 (SDL's triangles would stretch it by a texel).
TEST(RenderPixels, WholePictureOnWholePixelsMapsEveryTexelExactly) {
    Fixture f;
    const std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto* r = AddSprite("bands", {0.5f, 0.5f, 0}, Sprite(std::make_shared<Texture>("bands", 4, 1, px)));
    r->size = {1, 1};  // pixels 159..207 by 192..240: on whole pixels
    const auto p = f.Frame();
    EXPECT_EQ(f.render->lastFrameStats().rects, 1);
    const int want[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int x = 0; x < 48; ++x) {
        const auto* w = want[x / 12];
        EXPECT_TRUE(Near(p.at(135 + x, 200), w[0], w[1], w[2], 0)) << "column " << x;
    }
    EXPECT_TRUE(Near(p.at(134, 200), 0, 0, 0, 0));
    EXPECT_TRUE(Near(p.at(183, 200), 0, 0, 0, 0));
}

// Tiles of one picture, the first hanging off the left edge (clipped) and one mirrored (drawn as
// triangles): every tile draws its stripe on the same rows and no column between them is left
// empty.
TEST(RenderPixels, ClippedAndTriangleDrawnNeighboursMeetWithoutCrackOrStep) {
    Fixture f;
    std::vector<uint8_t> px;  // 8 × 8, white with one black row
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint8_t v = y == 5 ? 0 : 255;
            px.insert(px.end(), {v, v, v, 255});
        }
    const Sprite tile(std::make_shared<Texture>("stripe", 8, 8, px));
    f.camera->backgroundColor = {0, 0, 1, 1};
    for (int i = 0; i < 5; ++i) {
        auto* r = AddSprite("tile", {-3.1f + 1.07f * i, -2.013f, 0}, tile);
        r->size = {1.07f, 1.07f};
        r->flipX = i == 3;
    }
    const auto p = f.Frame();
    EXPECT_EQ(f.render->lastFrameStats().rejectedCalls, 0);
    auto stripeRows = [&](int x) {
        std::vector<int> rows;
        for (int y = 300; y < 400; ++y)
            if (Near(p.at(x, y), 0, 0, 0, 0) && !Near(p.at(x, y - 1), 0, 0, 0, 0)) rows.push_back(y);
        return rows;
    };
    const auto first = stripeRows(1);
    ASSERT_EQ(first.size(), 1u);
    for (int x = 0; x < 216; ++x) {  // the tiles end at 217
        EXPECT_EQ(stripeRows(x), first) << "column " << x;
        EXPECT_FALSE(Near(p.at(x, first[0] - 8), 0, 0, 0, 0)) << "crack at column " << x;
    }
}

// A flipped picture is drawn exactly as the picture mirrored in memory and drawn unflipped: at
// its own size, scaled up and down, hanging off the edge, tinted and translucent. The unflipped,
// unclipped copies are SDL's own, so this also holds our sampling of the others to SDL's.
TEST(RenderPixels, FlippedPicturesMatchMirroredOnesPixelForPixel) {
    struct Case {
        const char* what;
        int texW, texH;
        engine::Vector2 size;
        engine::Vector3 at;
    };
    const Case cases[] = {
        {"own size", 48, 48, {1, 1}, {0.5f, 0.5f, 0}},
        {"scaled up", 20, 13, {1.3f, 0.9f}, {0.31f, -0.77f, 0}},
        {"scaled down", 100, 70, {1.1f, 0.8f}, {-1.13f, 1.9f, 0}},
        {"off the left edge", 20, 13, {1.3f, 0.9f}, {-2.7f, 0.2f, 0}},
        {"off the top edge", 48, 48, {1, 1}, {1.0f, 4.8f, 0}},
    };
    const Color colors[] = {Color::white(), {1, 0.5f, 0.8f, 1}, {1, 1, 1, 0.6f}};
    for (const Case& c : cases) {
        std::vector<uint8_t> px;
        for (int y = 0; y < c.texH; ++y)
            for (int x = 0; x < c.texW; ++x)
                px.insert(px.end(),
                          {static_cast<uint8_t>(x * 251 / c.texW), static_cast<uint8_t>(y * 241 / c.texH),
                           static_cast<uint8_t>((x * 7 + y * 13) % 256),
                           static_cast<uint8_t>(x % 3 == 0 ? 255 : 90 + (y * 11) % 160)});
        for (int flip = 1; flip <= 3; ++flip) {
            std::vector<uint8_t> mirrored(px.size());
            for (int y = 0; y < c.texH; ++y)
                for (int x = 0; x < c.texW; ++x) {
                    const int sx = flip & 1 ? c.texW - 1 - x : x, sy = flip & 2 ? c.texH - 1 - y : y;
                    for (int k = 0; k < 4; ++k)
                        mirrored[(static_cast<size_t>(y) * c.texW + x) * 4 + k] =
                            px[(static_cast<size_t>(sy) * c.texW + sx) * 4 + k];
                }
            for (const Color& color : colors) {
                auto draw = [&](const std::vector<uint8_t>& pixels, bool flipped) {
                    Fixture f;
                    f.camera->backgroundColor = {0.2f, 0.3f, 0.4f, 1};
                    auto* r = AddSprite("picture", c.at,
                                        Sprite(std::make_shared<Texture>("p", c.texW, c.texH, pixels)));
                    r->size = c.size;
                    r->color = color;
                    r->flipX = flipped && (flip & 1);
                    r->flipY = flipped && (flip & 2);
                    auto p = f.Frame();
                    EXPECT_EQ(f.render->lastFrameStats().rects, 1) << c.what;
                    return p;
                };
                const auto flipped = draw(px, true), reference = draw(mirrored, false);
                int differing = 0;
                for (size_t i = 0; i < flipped.pixels.size(); ++i)
                    differing += flipped.pixels[i] == reference.pixels[i] ? 0 : 1;
                EXPECT_EQ(differing, 0)
                    << c.what << ", flip " << flip << ", alpha " << color.a << ", green " << color.g;
            }
        }
    }
}

// Pictures are uploaded when they are loaded, before anything draws them, and stay uploaded while
// they exist however long they go undrawn; a texture that is gone loses its upload.
TEST(RenderPixels, PicturesAreUploadedWhenLoadedAndKeptWhileTheyLive) {
    ContentDirGuard dir;
    Fixture f;
    const Sprite red = Sprite::Load("red_square");
    const Sprite twoTone = Sprite::Load("two_tone");
    Sprite::FinishLoading();
    f.harness.Frame();  // nothing draws them: uploaded once rasterised
    {
        std::vector<std::shared_ptr<Texture>> alive;  // large pictures of earlier tests may be gone
        Sprite::LoadedSince(0, alive);
        EXPECT_GE(f.render->uploadedTextureCount(), static_cast<int>(alive.size()));
    }
    const int before = f.render->uploadedTextureCount();
    auto passing = Texture::Solid(4, 4, {1, 2, 3, 255});
    auto* r = AddSprite("passing", {0, 0, 0}, Sprite(passing));
    f.harness.Frame();
    const int withPassing = f.render->uploadedTextureCount();
    EXPECT_GT(withPassing, before);
    r->gameObject().SetActive(false);
    f.harness.Frames(700);  // longer than any idle limit
    EXPECT_EQ(f.render->uploadedTextureCount(), withPassing);
    engine::Destroy(r->gameObject());
    r = nullptr;
    passing.reset();
    f.harness.Frames(61);
    EXPECT_EQ(f.render->uploadedTextureCount(), before);
}

}  // namespace
