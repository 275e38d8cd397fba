#pragma once
// A simple emitter: a burst when played, then an optional steady rate for `duration` seconds
// (repeating when looping). Particles live in world space, fly outwards from the object within
// `spreadAngle` around its up axis, fall with gravityModifier × 9.81, and fade from startColor
// to endColor. Runs on game time. Its random numbers are its own (seeded by randomSeed), so a
// replay looks the same whatever else draws random numbers.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class ParticleSystem : public Renderer {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = false;
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.2f;   // world units
    float endSizeFactor = 1;  // size at the end of life, relative to startSize
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float gravityModifier = 0;
    int maxParticles = 100;
    int burstCount = 10;      // emitted at the start of every cycle
    float rateOverTime = 0;   // particles per second while a cycle runs
    float shapeRadius = 0;    // particles start on a disc of this radius
    float spreadAngle = 360;  // degrees, centred on the object's up axis
    uint32_t randomSeed = 1;
    Sprite sprite;  // the particle's picture; a flat square when empty

    void Play();
    // Stops emitting; the particles in flight live out their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Draw(DrawList& list, const CameraProjection& view) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
    };
    float Random01();
    void Simulate(float dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    uint32_t rng_ = 0;
};

}  // namespace engine
