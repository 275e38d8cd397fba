// Trails, particles and materials as the actors use them: a trail records and forgets positions
// on game time, a particle burst plays, lives and ends, a material copy does not leak.
#include <gtest/gtest.h>

#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_fixture.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"

namespace {

using rendertest::Fixture;
using rendertest::Near;

TEST(Trail, RecordsMovementFadesOutAndClears) {
    Fixture f;
    auto* go = engine::CreateGameObject("heart");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    // Each step below moves 0.15 units, more than this distance, so every frame adds a point.
    trail->minVertexDistance = 0.1f;
    trail->startWidth = trail->endWidth = 0.3f;
    trail->startColor = trail->endColor = {1, 0, 1, 1};
    for (int i = 0; i < 20; ++i) {
        go->transform().localPosition = {-2.0f + 0.15f * i, 0, 0};
        f.harness.Frame();
    }
    // 20 frames of 1/60 s: every point is younger than 0.5 s.
    EXPECT_EQ(trail->positionCount(), 20);
    // This runs one more frame before capturing. World x = -1 falls between the points at -1.1 and
    // -0.95, so the check looks at the strip joining them rather than at a recorded position.
    auto p = f.Frame();
    EXPECT_TRUE(Near(p.atWorld(-1, 0), 255, 0, 255));
    // With emission off, points can only age, and 0.6 s outlasts the trail time of 0.5 s for even
    // the newest one.
    trail->emitting = false;
    f.harness.Seconds(0.6f);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    f.harness.Frames(3);
    EXPECT_EQ(trail->positionCount(), 1);  // standing still adds no point
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(Particles, BurstPlaysLivesAndEnds) {
    Fixture f;
    auto* go = engine::CreateGameObject("sparks");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->burstCount = 12;
    ps->startLifetime = 0.5f;
    // Without speed the particles stay around the origin, where the pixel is read.
    ps->startSpeed = 0;
    ps->startSize = 1;
    ps->startColor = ps->endColor = {1, 1, 0, 1};
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    // The burst belongs to Play itself: all 12 exist before any frame has run.
    EXPECT_EQ(ps->particleCount(), 12);
    auto p = f.Frame();
    EXPECT_TRUE(Near(p.atWorld(0, 0), 255, 255, 0));
    f.harness.Seconds(1.2f);  // longest life is 1.25 × 0.5 s; the 1 s cycle has ended
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(Near(f.Frame().atWorld(0, 0), 0, 0, 0));

    ps->loop = true;
    // At 60 per second and lives of about 0.5 s, some 30 particles would be alive besides the
    // burst of 12, so the limit of 30 really comes into play.
    ps->rateOverTime = 60;
    ps->maxParticles = 30;
    ps->Play();
    f.harness.Seconds(2);
    EXPECT_LE(ps->particleCount(), 30);
    EXPECT_TRUE(ps->isPlaying());
    // Passing true removes the living particles at once; no frame runs before the count is read.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(Particles, SameSeedSameParticles) {
    // Each run builds and destroys its own engine, and nothing here sets a seed, so equal pictures
    // need equal default random numbers. Speed and gravity make those numbers and the motion
    // visible in the pixels.
    auto run = [] {
        Fixture f;
        auto* ps = engine::CreateGameObject("sparks")->AddComponent<engine::ParticleSystem>();
        ps->startSpeed = 3;
        ps->gravityModifier = 1;
        ps->Play();
        f.harness.Frames(10);
        return f.Frame().pixels;
    };
    EXPECT_EQ(run(), run());
}

TEST(Material, PropertiesAreFoundByIdAndCopiesAreIndependent) {
    const int tint = engine::Material::PropertyToID("_Tint");
    EXPECT_EQ(tint, engine::Material::PropertyToID("_Tint"));
    EXPECT_NE(tint, engine::Material::PropertyToID("_MainTex"));

    auto shared = std::make_shared<engine::Material>();
    shared->SetColor(tint, {1, 0, 0, 1});
    engine::TestHarness h;
    auto* a = engine::CreateGameObject("a")->AddComponent<engine::SpriteRenderer>();
    auto* b = engine::CreateGameObject("b")->AddComponent<engine::SpriteRenderer>();
    a->sharedMaterial = b->sharedMaterial = shared;
    // The first material() call gives this renderer its own copy, so the write leaves b, which
    // still reads the shared one, red.
    a->material()->SetColor(tint, {0, 1, 0, 1});
    EXPECT_EQ(b->sharedMaterial->GetColor(tint), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(a->material()->GetColor(tint), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(a->material(), a->material());  // copied once
    a->sharedMaterial = shared;               // a new shared material is copied again, not changed
    a->material()->SetColor(tint, {0, 0, 1, 1});
    EXPECT_EQ(shared->GetColor(tint), (engine::Color{1, 0, 0, 1}));

    engine::Material m;
    const int tex = engine::Material::PropertyToID("_MainTex");
    EXPECT_EQ(m.GetTextureScale(tex).x, 1.0f);
    m.SetTextureScale(tex, {3.3f, 1});
    EXPECT_FLOAT_EQ(m.GetTextureScale(tex).x, 3.3f);
    // Written by name and read back by id: both ways must reach the same property.
    m.SetVector("_Center", {1, 2, 3, 1});
    EXPECT_EQ(m.GetVector(engine::Material::PropertyToID("_Center")), (engine::Vector4{1, 2, 3, 1}));
    // A colour that was never set reads as white, which leaves a tint without effect.
    EXPECT_EQ(m.GetColor(engine::Material::PropertyToID("_Unset")), engine::Color::white());
}

TEST(Material, RadialTintFollowsTheCentre) {
    Fixture f;
    auto* r = engine::CreateGameObject("slime")->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite(engine::Texture::Solid(100, 100, {255, 255, 255, 255}));
    r->size = {4, 4};
    engine::Material* m = r->material();
    m->shader = engine::Shader::RadialTint;
    // The point (1, 0) is 2 units from the first centre (-1, 0), beyond this radius, so it takes
    // the black edge colour, while the centre keeps the sprite's white. Moving the centre to (1,
    // 0) swaps the two.
    m->SetFloat("_Radius", 1.5f);
    m->SetColor("_EdgeColor", {0, 0, 0, 1});
    m->SetVector("_Center", {-1, 0, 0, 1});
    auto p = f.Frame();
    EXPECT_GT(p.atWorld(-1, 0).r, 200);
    EXPECT_LT(p.atWorld(1, 0).r, 40);
    // The pointer from material() is still the renderer's own material, so writing through it is
    // enough for the next frame to change.
    m->SetVector("_Center", {1, 0, 0, 1});
    p = f.Frame();
    EXPECT_LT(p.atWorld(-1, 0).r, 40);
    EXPECT_GT(p.atWorld(1, 0).r, 200);
}

}  // namespace
