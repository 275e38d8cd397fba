#pragma once
// A level-like scene for actor tests: the actors of a test are built by its lambda, woken as the
// game wakes them, and driven frame by frame with a fixed step. No gravity unless a test sets it.
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "src/actors/heart_controller.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/audio/actor_sound.hpp"
#include "src/common/physics_layers.hpp"
#include "src/level/data/gameplay_config.hpp"
#include "src/level/play/level_controller.hpp"

namespace game::test {

constexpr int LEVEL_INDEX = 6;

class ActorScene {
public:
    explicit ActorScene(const std::function<void(engine::Scene&, LevelController&)>& build) {
        ConfigurePhysicsLayers();  // as the game's start-up does
        h.engine().catalogue().Register(LEVEL_INDEX, "actors", [&](engine::Scene& s) {
            level = s.CreateGameObject("LevelController")->AddComponent<LevelController>();
            build(s, *level);
        });
        scene = &h.engine().LoadSceneImmediately(LEVEL_INDEX);
        engine::Physics::SetGravity({0, 0, 0});
        sounds = OnActorSound().Add([this](ActorSound s, bool one) { played.push_back({s, one}); });
    }

    int Count(ActorSound sound) const {
        int n = 0;
        for (auto& p : played) n += p.sound == sound;
        return n;
    }

    struct Played {
        ActorSound sound;
        bool onlyOneInstance;
    };

    engine::TestHarness h;
    engine::Scene* scene = nullptr;
    LevelController* level = nullptr;
    GameplayConfig config;
    std::vector<Played> played;

private:
    engine::Connection sounds;
};

// A contact as the physics module reports it: one point, normal towards the receiver.
inline engine::Collision Contact(engine::GameObject& other, Vector3 point, Vector3 normal) {
    engine::Collision c;
    c.gameObject = &other;
    c.transform = &other.transform();
    c.contactCount = 1;
    c.contacts[0].point = point;
    c.contacts[0].normal = normal;
    return c;
}

inline engine::Collision NoContactPoints(engine::GameObject& other) {
    engine::Collision c;
    c.gameObject = &other;
    c.transform = &other.transform();
    return c;
}

// Sends a heart flying from where it stands at `velocity`, without gravity (and so without the cap
// mattering in these short flights).
inline void Fly(HeartController* heart, Vector3 velocity) {
    auto* rb = heart->railEntity->rb.get();
    rb->SetIsKinematic(false);
    rb->SetUseGravity(false);
    rb->SetVelocity(velocity);
}

}  // namespace game::test
