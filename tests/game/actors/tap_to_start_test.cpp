// The attract display behind tap-to-start: the hearts' loop check, and the shipped display left
// running for minutes, headless with a fixed step.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/trail_renderer.hpp"
#include "src/actors/heart_pieces.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/actors/tap_to_start_controller.hpp"
#include "src/actors/tap_to_start_heart.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/drawing/rail_object.hpp"
#include "src/level/data/gameplay_config.hpp"
#include "src/scenes/tap_to_start_attract_scene.hpp"

using namespace game;

namespace {

// Checks that hearts of the tap-to-start display start over past their x limit, first with a
// single heart in a small scene, then with the whole display run for minutes of game time. The
// single-heart tests build through LoadScene, call Init and AddImpulse, then force a start-over by
// moving the heart or its limit. The display tests go through AttractRun, which hands the hearts
// to a LoopProbe before activating the display. The probe logs when each heart jumps back, and
// ExpectSteadyLoops turns those times into periods.
constexpr int SCENE_INDEX = 5;

// One engine with one scene built by `build`, as the catalogue builds the game's scenes.
template <class Build>
engine::Scene& LoadScene(engine::TestHarness& h, Build build) {
    h.engine().catalogue().Register(SCENE_INDEX, "attract", build);
    engine::Scene& scene = h.engine().LoadSceneImmediately(SCENE_INDEX);
    // Set after the load, from the same default config that the single-heart tests pass to Init.
    engine::Physics::SetGravity(Vector3::down() * GameplayConfig{}.gravity);
    return scene;
}

TEST(TapToStartHeartTest, StartsOverOnlyOncePastItsLimit) {
    struct Case {
        const char* name;
        float x;
        bool startsOver;
    };
    const Case cases[] = {
        {"short of the limit", 2.9f, false},
        {"exactly at the limit", 3.0f, false},
        {"just past it", 3.001f, true},
        {"far past it", 40.0f, true},
    };
    for (const Case& c : cases) {
        engine::TestHarness h;
        TapToStartHeart* heart = nullptr;
        LoadScene(h, [&](engine::Scene& s) {
            HeartSetup setup;
            setup.position = {-2, 1, 0};
            setup.withArt = false;
            heart = CreateTapToStartHeart(s, setup, 3.0f);
        });
        heart->Init(GameplayConfig{});
        heart->AddImpulse();
        // The trail needs several points here, or the later check for at most one point would pass
        // without any clearing.
        h.Frames(30);  // flying, with a trail behind it
        auto* trail = heart->trailRenderer.get();
        ASSERT_GT(trail->positionCount(), 3);
        auto* rb = heart->railEntity->rb.get();
        // Kinematic also serves as a marker: a start-over must switch it off, while a heart within
        // its limit must still have it on.
        heart->railEntity->SetKinematic();  // held where the case puts it
        heart->transform().localPosition = {c.x, 0.5f, 0};
        h.Frame();

        const Vector3 p = heart->transform().localPosition;
        if (c.startsOver) {
            // Exact equality holds because the start position is assigned, and the new throw has
            // not moved the heart yet in this frame.
            EXPECT_EQ(p.x, -2) << c.name;
            EXPECT_EQ(p.y, 1) << c.name;
            EXPECT_FALSE(rb->isKinematic()) << c.name << ": thrown again";
            EXPECT_TRUE(rb->useGravity()) << c.name;
            EXPECT_LE(trail->positionCount(), 1) << c.name << ": no streak back from the limit";
            EXPECT_TRUE(trail->emitting) << c.name;
        } else {
            EXPECT_EQ(p.x, c.x) << c.name;
            EXPECT_TRUE(rb->isKinematic()) << c.name;
        }
    }
}

// Compares the velocity of a second throw with that of the first, when the heart was taken off its
// rail in mid-ride. Ride state left over from the old contact would show up as a different
// velocity or a heart that does not fall.
TEST(TapToStartHeartTest, APutBackHeartIsThrownAsFreshlyAsTheFirstTime) {
    // Put back while still on its rail: the ride's contact only ends at the next step, and never
    // if the display is switched off before that step.
    for (const bool hiddenAtOnce : {false, true}) {
        const char* name = hiddenAtOnce ? "hidden before the next step" : "left running";
        engine::TestHarness h;
        TapToStartHeart* heart = nullptr;
        LoadScene(h, [&](engine::Scene& s) {
            PreDrawnRail shape;
            shape.gameplayLine = false;
            for (int i = 0; i <= 60; ++i) shape.points.push_back({-3 + 0.1f * i, 0, 0});
            RailObject* rail = CreatePreDrawnRail(s, shape, false);
            rail->InitPreDrawnLine(1, nullptr);
            rail->gameObject().SetActive(true);
            HeartSetup setup;
            setup.position = {-2.5f, 1, 0};
            setup.throwDirection = {0.2f, -1, 0};  // down onto the rail
            setup.withArt = false;
            heart = CreateTapToStartHeart(s, setup, 10.0f);
        });
        RailEntity* body = heart->railEntity.get();
        // The throw shows as velocity only after a physics step, so the test waits up to 5 frames
        // for it instead of reading it at once.
        auto moving = [&] { return body->GetVelocity().SqrMagnitude() > 0; };
        heart->Init(GameplayConfig{});
        heart->AddImpulse();
        ASSERT_TRUE(h.RunUntil(moving, 5)) << name;
        const Vector3 firstThrow = body->GetVelocity();
        ASSERT_TRUE(h.RunUntil([&] { return body->IsOverLine(); }, 120)) << name;
        h.Frames(10);
        ASSERT_GT(body->GetVelocity().x, 3) << name << ": riding along the rail";

        // A limit 0.01 behind the heart makes the next Update put it back at once, while it is
        // still in contact with the rail.
        heart->xLimit = heart->transform().localPosition.x - 0.01f;
        h.Frame();  // put back and thrown again in Update
        // Restored so that the second flight is not cut short when it passes the spot where the
        // ride was interrupted.
        heart->xLimit = 10;
        ASSERT_FALSE(moving()) << name;
        if (hiddenAtOnce) {
            // Switched off before any physics step can report the end of the contact, so the heart
            // has to forget the ride without that report.
            heart->gameObject().SetActive(false);
            h.Frames(3);
            heart->gameObject().SetActive(true);
        }
        ASSERT_TRUE(h.RunUntil(moving, 5)) << name;
        const Vector3 v = body->GetVelocity();
        EXPECT_NEAR(v.x, firstThrow.x, 1e-4f) << name;
        EXPECT_NEAR(v.y, firstThrow.y, 1e-4f) << name;
        h.Frames(20);
        // From a start at y = 1, a height below 0.5 shows that gravity and the throw act on it
        // again.
        EXPECT_LT(heart->transform().localPosition.y, 0.5f) << name << ": and falls";
    }
}

// Counts each heart's start-overs: a jump back of more than a view's width.
struct LoopProbe : engine::Component {
    std::vector<TapToStartHeart*> hearts;
    std::vector<float> lastX;
    std::vector<std::vector<float>> resets;  // seconds of game time, per heart
    float time = 0;
    // LateUpdate comes after the hearts' Update, so a jump is logged in the frame in which it
    // happens.
    void LateUpdate() override {
        time += engine::Time::deltaTime();
        // Sized here because the hearts are added after the component is created. The first frame
        // compares with x = 0, so a heart starting at -5 or further right logs nothing.
        if (lastX.empty()) {
            lastX.assign(hearts.size(), 0);
            resets.resize(hearts.size());
        }
        for (size_t i = 0; i < hearts.size(); ++i) {
            const float x = hearts[i]->transform().localPosition.x;
            // With a last x of 4 and a new x of -3, -3 < -1 counts as a start-over; ordinary
            // movement changes x far less per frame.
            if (x < lastX[i] - 5) resets[i].push_back(time);
            lastX[i] = x;
        }
    }
};

struct AttractRun {
    // Declared first, so the engine exists before the constructor body loads the scene that the
    // two pointers lead into.
    engine::TestHarness h;
    TapToStartController* attract = nullptr;
    LoopProbe* probe = nullptr;

    AttractRun() {
        LoadScene(h, [&](engine::Scene& s) {
            attract = BuildTapToStartAttract(s, false);
            probe = s.CreateGameObject("Probe")->AddComponent<LoopProbe>();
            for (auto& heart : attract->tapToStartHearts) probe->hearts.push_back(heart.get());
        });
        attract->gameObject().SetActive(true);  // as tap-to-start does when it shows
    }
};

// Every heart started over at least `minResets` times, at one steady period.
void ExpectSteadyLoops(const LoopProbe& probe, int minResets, const char* name) {
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_EQ(probe.resets.size(), 3u) << name;
    for (size_t i = 0; i < probe.resets.size(); ++i) {
        const std::vector<float>& r = probe.resets[i];
        ASSERT_GE(static_cast<int>(r.size()), minResets) << name << ": heart " << i;
        float shortest = 1e9f, longest = 0;
        for (size_t k = 1; k < r.size(); ++k) {
            // Only gaps between start-overs count. The time of the first one also holds the
            // heart's launch delay, so it is left out.
            shortest = std::min(shortest, r[k] - r[k - 1]);
            longest = std::max(longest, r[k] - r[k - 1]);
        }
        EXPECT_GT(shortest, 1.0f) << name << ": heart " << i << " rides a while each time";
        EXPECT_LT(longest, 3.0f) << name << ": heart " << i;
        // At 30 frames a second a frame lasts 0.033 s, so a difference of one frame passes and two
        // frames (0.067 s) fail.
        EXPECT_LT(longest - shortest, 0.05f) << name << ": heart " << i << " loops at a steady period";
    }
}

TEST(TapToStartAttractTest, EveryHeartLoopsAtASteadyPeriodForTenMinutes) {
    AttractRun run;
    // 200 start-overs in 600 s means one every 3 s on average, which matches the upper bound on a
    // period.
    run.h.Seconds(600);
    ExpectSteadyLoops(*run.probe, 200, "shipped display");

    // Thrown one after the other, so they never move in step.
    const auto& r = run.probe->resets;
    EXPECT_LT(r[0][0] + 0.3f, r[1][0]);
    EXPECT_LT(r[1][0] + 0.3f, r[2][0]);
    // The last heart's first start-over comes before the first heart's second, so all three fall
    // within one round.
    EXPECT_LT(r[2][0], r[0][1]);
    for (auto& rail : run.attract->preDrawnRails) {
        ASSERT_TRUE(rail);
        EXPECT_TRUE(rail->gameObject().activeSelf()) << "the display's rails never fade away";
    }
}

TEST(TapToStartAttractTest, KeepsLoopingWithOtherHeartSizesFrameRatesAndWhenHiddenAndShown) {
    struct Case {
        const char* name;
        float radius;  // of the hearts' colliders
        float frameStep;
        bool hideAndShow;  // the player goes to the level grid and back, again and again
    };
    const Case cases[] = {
        {"smaller hearts", 0.25f, 1.0f / 60, false},
        {"bigger hearts", 0.35f, 1.0f / 60, false},
        {"30 frames a second", HeartLooks::RADIUS, 1.0f / 30, false},
        {"144 frames a second", HeartLooks::RADIUS, 1.0f / 144, false},
        {"hidden and shown", HeartLooks::RADIUS, 1.0f / 60, true},
    };
    for (const Case& c : cases) {
        AttractRun run;
        for (auto& heart : run.attract->tapToStartHearts)
            heart->GetComponent<engine::CircleCollider>()->SetRadius(c.radius);
        engine::GameObject& root = run.attract->gameObject();
        for (int i = 0; i < 60; ++i) {
            // Hiding every 0.73 s interrupts each loop, as a loop takes over 1 s. The 60 rounds
            // show the display for 43.8 s, enough for the 20 start-overs asked for below.
            run.h.Seconds(c.hideAndShow ? 0.73f : 1.0f, c.frameStep);
            if (!c.hideAndShow) continue;
            root.SetActive(false);
            run.h.Frames(7, c.frameStep);
            root.SetActive(true);
        }
        // Hidden spells pause the loop: its period only counts time shown.
        if (c.hideAndShow) {
            // The probe sits on its own object and its clock runs on while the display is hidden,
            // so the gaps would include hidden time; only the number of start-overs is checked.
            for (const auto& r : run.probe->resets) EXPECT_GE(r.size(), 20u) << c.name;
            continue;
        }
        ExpectSteadyLoops(*run.probe, 30, c.name);
    }
}

}  // namespace
