/*
 * Emits, moves and ages particles, and draws each as a square around its projected centre. Play
 * restarts the cycle and fires a burst, leaving particles in flight alone; Simulate then moves and
 * removes particles before it emits, so a new one first ages on the next step. Bursts and the
 * steady rate both go through Emit, which holds the maxParticles cap.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace engine {

void ParticleSystem::Awake() {
    // A negative maximum would turn into a huge size_t, hence the clamp.
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

float ParticleSystem::Random01() {
    // Xorshift never leaves zero, so zero can mean "not seeded yet" and a randomSeed of 0 is
    // replaced by 1. Play does not reseed, so repeated plays differ.
    if (rng_ == 0) rng_ = randomSeed ? randomSeed : 1;
    rng_ ^= rng_ << 13;  // xorshift32
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    const float upAngle = (transform().rotationZ() + 90.0f) * DEG_TO_RAD;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float a = upAngle + (Random01() - 0.5f) * spreadAngle * DEG_TO_RAD;
        const Vector3 dir{std::cos(a), std::sin(a), 0};
        // The square root spreads particles evenly over the disc's area; without it they would
        // crowd the centre.
        const float r = shapeRadius * std::sqrt(Random01());
        const float speed = startSpeed * (0.5f + Random01());
        particles_.push_back({origin + dir * r, dir * speed, 0, startLifetime * (0.75f + 0.5f * Random01())});
    }
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    const Vector3 gravity{0, -9.81f * gravityModifier, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Checked after the particles have moved, so those in flight live on once emission stops.
    if (!playing_) return;
    cycleTime_ += dt;
    if (rateOverTime > 0) {
        emitDebt_ += rateOverTime * dt;
        // The fraction is carried over: at 10 per second and 0.016 s steps, the debt reaches 1.12
        // on the seventh step, one particle is emitted and 0.12 stays.
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
    if (cycleTime_ >= duration) {
        if (loop) {
            cycleTime_ -= duration;
            Emit(burstCount);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Draw(DrawList& list, const CameraProjection& view) {
    if (particles_.empty()) return;
    const Texture* own = sprite ? sprite.texture().get() : nullptr;
    const Shading sh = PrepareShading(own);
    auto& verts = list.scratchVertices();
    auto& idx = list.scratchIndices();
    verts.clear();
    idx.clear();
    for (const Particle& p : particles_) {
        Vector2 c;
        // Skipping one particle is harmless, as base comes from the vertices stored so far.
        if (!view.Project(p.position, c)) continue;
        const float life = p.lifetime > 0 ? Mathf::Clamp01(p.age / p.lifetime) : 1.0f;
        // With startSize 0.2 and endSizeFactor 0.5, a particle halfway through its life measures
        // 0.15.
        const float size = startSize * (1 + (endSizeFactor - 1) * life);
        const float half = 0.5f * size * view.ScaleAt(p.position.z - view.eye.z);
        const Color col = Shade(sh, Color::Lerp(startColor, endColor, life), p.position);
        const int base = static_cast<int>(verts.size());
        verts.push_back({{c.x - half, c.y - half}, col, {0, 1}});
        verts.push_back({{c.x + half, c.y - half}, col, {1, 1}});
        verts.push_back({{c.x + half, c.y + half}, col, {1, 0}});
        verts.push_back({{c.x - half, c.y + half}, col, {0, 0}});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    list.AddTriangles(sh.texture, verts.data(), static_cast<int>(verts.size()), idx.data(),
                      static_cast<int>(idx.size()));
}

}  // namespace engine
