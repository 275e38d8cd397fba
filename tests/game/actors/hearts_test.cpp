// Hearts: bounds, top-of-screen marker, animation states, facing, outcome reactions, breakers.
#include <gtest/gtest.h>

#include "actor_test_scene.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "src/actors/bad_heart_controller.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/actors/heart_breaker.hpp"
#include "src/actors/heart_breaker_piece.hpp"
#include "src/actors/heart_pieces.hpp"
#include "src/actors/outside_marker.hpp"
#include "src/actors/rail_entity.hpp"

using namespace game;
using game::test::ActorScene;
using game::test::Fly;
using State = HeartController::State;

namespace {

// Checks what a heart does on its own: leaving the play area, showing its marker, choosing its
// facing and animation state, being thrown and reset, and reacting to the level's outcome, plus
// the push of a heart breaker. Most tests place a heart or give it a velocity with Fly, run frames
// and read its state and pieces. Reaction tests call the heart directly and compare the sounds the
// scene recorded. Table tests that need a fresh heart call SetUp for each case, while the facing
// and speed tests deliberately carry one heart through all their steps.
constexpr PlayArea LIMITS{-3, 3, -5, 4};
// A heart enters GOING_UP above this vertical speed and leaves it below; at exactly this speed it
// keeps the state it had.
constexpr float THRESHOLD = 1.5f;

// The members are public because the outcome table reaches them through a HeartsTest reference,
// which C++ does not allow for protected members from inside a derived test class.
class HeartsTest : public ::testing::Test {
public:
    void SetUp() override {
        scene.reset();  // one engine at a time
        // The builder runs while the scene is being loaded, so the four pointers are filled before
        // the calls below use them, and a repeated SetUp replaces the old ones.
        scene = std::make_unique<ActorScene>([this](engine::Scene& s, LevelController& lc) {
            HeartSetup setup;
            setup.withArt = false;
            setup.limits = LIMITS;
            setup.verticalSpeedToChangeSprite = THRESHOLD;
            good = CreateGoodHeart(s, setup);
            setup.position = {1, 0, 0};
            bad = CreateBadHeart(s, setup);
            goodMarker = CreateOutsideMarker(s, LIMITS.topLimit, false, false);
            badMarker = CreateOutsideMarker(s, LIMITS.topLimit, true, false);
            lc.goodHeart = good;
            lc.badHeart = bad;
            lc.gameplayElements = {good, good->railEntity.get(), bad, bad->railEntity.get()};
        });
        scene->level->Init(nullptr, &scene->config);  // no game controller: restarts do nothing
        // The last argument ties each heart to its own marker; the marker tests rely on this
        // pairing.
        good->SetUpValues(60, 40, 4, 100, 0, goodMarker);
        bad->SetUpValues(60, 40, 4, 100, 0, badMarker);
    }

    std::unique_ptr<ActorScene> scene;
    GoodHeartController* good = nullptr;
    BadHeartController* bad = nullptr;
    OutsideMarker* goodMarker = nullptr;
    OutsideMarker* badMarker = nullptr;
};

TEST_F(HeartsTest, GoodHeartLeavesThePlayAreaOnlyStrictlyBeyondItsBounds) {
    struct Case {
        Vector3 at;
        bool out;
    };
    // The sides are at x = -3 and 3 and the floor at y = -5. Standing exactly on a bound, or on
    // two at once as in (3, -5), is still inside; 0.01 further is out. A height of 50 is far above
    // the top limit of 4 and still counts as inside.
    const Case cases[] = {
        {{3, 0, 0}, false},  {{3.01f, 0, 0}, true},  {{-3, 0, 0}, false}, {{-3.01f, 0, 0}, true},
        {{0, -5, 0}, false}, {{0, -5.01f, 0}, true}, {{0, 50, 0}, false},  // no upper bound
        {{3, -5, 0}, false},
    };
    for (const Case& c : cases) {
        // A heart that went out is in DEATH and inactive, so the next case needs a new one.
        SetUp();
        good->transform().localPosition = c.at;
        scene->h.Frame();
        EXPECT_EQ(good->GetState() == State::DEATH, c.out) << c.at.x << "," << c.at.y;
        EXPECT_EQ(good->gameObject().activeSelf(), !c.out) << c.at.x << "," << c.at.y;
    }
}

TEST_F(HeartsTest, LeavingThePlayAreaIsReportedOnce) {
    good->transform().localPosition = {10, 0, 0};
    scene->h.Frame();
    ASSERT_EQ(good->GetState(), State::DEATH);
    EXPECT_FALSE(good->animatorController->enabled());
    good->gameObject().SetActive(true);  // even if something woke it, it stays out of play
    // The heart still stands at x = 10. If the bounds were acted on again in DEATH, this frame
    // would switch it off once more, and the activeSelf check below would fail.
    scene->h.Frame();
    EXPECT_EQ(good->GetState(), State::DEATH);
    EXPECT_TRUE(good->gameObject().activeSelf());
}

TEST_F(HeartsTest, BadHeartIsNeverRemovedAndStillGetsTheMarker) {
    // This point is past the right bound of 3 and exactly on the top limit of 4, so one frame
    // tests both rules. The marker follows to x = 10 without being held inside the play area.
    bad->transform().localPosition = {10, 4, 0};
    scene->h.Frame();
    EXPECT_NE(bad->GetState(), State::DEATH);
    EXPECT_TRUE(bad->gameObject().activeSelf());
    EXPECT_TRUE(badMarker->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(badMarker->transform().localPosition.x, 10);
}

TEST_F(HeartsTest, MarkerShowsFromExactlyTheTopLimitAndRidesTheTopEdge) {
    // The limit itself counts as off the top: at 3.99 the marker is hidden, at 4 it shows. From
    // there it copies the heart's x while its y stays on its own topLimit.
    good->transform().localPosition = {0.7f, LIMITS.topLimit - 0.01f, 0};
    scene->h.Frame();
    EXPECT_FALSE(goodMarker->gameObject().activeSelf());
    good->transform().localPosition = {0.7f, LIMITS.topLimit, 0};
    scene->h.Frame();
    ASSERT_TRUE(goodMarker->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(goodMarker->transform().localPosition.x, 0.7f);
    EXPECT_FLOAT_EQ(goodMarker->transform().localPosition.y, goodMarker->topLimit);
    good->transform().localPosition = {-1.2f, 7, 0};
    scene->h.Frame();
    EXPECT_FLOAT_EQ(goodMarker->transform().localPosition.x, -1.2f);
    good->transform().localPosition = {0, 2, 0};
    scene->h.Frame();
    EXPECT_FALSE(goodMarker->gameObject().activeSelf());
}

TEST_F(HeartsTest, MarkerPictureShowsTheHeartsSpriteFacingItsWay) {
    // The hearts are built without art, so the test supplies a sprite it can recognise in the
    // marker.
    const auto sprite = engine::Sprite(engine::Texture::Solid(4, 4, {255, 0, 0, 255}));
    good->spHeart->sprite = sprite;
    good->transform().localPosition = {0, 5, 0};
    // At y = 5 the heart is above the limit, and Fly gives it no vertical speed, so it stays there
    // and the marker stays on while the facing changes.
    Fly(good, {-1, 0, 0});
    scene->h.Frames(3);
    ASSERT_TRUE(goodMarker->gameObject().activeSelf());
    EXPECT_TRUE(goodMarker->spHeart->sprite == sprite);
    EXPECT_LT(good->GetXScale(), 0);
    EXPECT_LT(goodMarker->spHeart->transform().localScale.x, 0);
    Fly(good, {1, 0, 0});
    scene->h.Frames(3);
    EXPECT_GT(goodMarker->spHeart->transform().localScale.x, 0);
}

TEST_F(HeartsTest, FacingFollowsTheHorizontalSpeedAndZeroFacesRight) {
    struct Step {
        float vx;
        bool right;
    };
    // The steps run in sequence on one heart. The third is the telling one: a speed of 0 straight
    // after facing left must turn the heart right again, not keep its last direction.
    const Step steps[] = {{0, true},   {-0.5f, false}, {0, true},   {2, true},
                          {-3, false}, {-1, false},    {0.1f, true}};
    for (const Step& s : steps) {
        Fly(good, {s.vx, 0, 0});
        scene->h.Frame();
        EXPECT_EQ(good->IsFacingRight(), s.right) << s.vx;
        EXPECT_EQ(good->GetXScale(), s.right ? 1.0f : -1.0f) << s.vx;
    }
}

TEST_F(HeartsTest, VerticalSpeedAroundTheThresholdAlternatesStatesAndAsksForOneWhistle) {
    struct Step {
        float vy;
        State state;
    };
    // Order matters, since each state depends on the one before. A speed of 1.5 gives NORMAL at
    // the first step but GOING_UP at the fifth, where the heart was already rising. GOING_UP is
    // entered at the second and fourth steps only, hence the two whistles counted below.
    const Step steps[] = {
        {THRESHOLD, State::NORMAL},  // exactly at the threshold: no change
        {THRESHOLD + 0.1f, State::GOING_UP}, {THRESHOLD - 0.1f, State::NORMAL},
        {THRESHOLD + 0.1f, State::GOING_UP}, {THRESHOLD, State::GOING_UP},
        {THRESHOLD + 5, State::GOING_UP},    {-4, State::NORMAL},
    };
    for (const Step& s : steps) {
        Fly(good, {0, s.vy, 0});
        Fly(bad, {0, s.vy, 0});
        scene->h.Frame();
        EXPECT_EQ(good->GetState(), s.state) << s.vy;
        EXPECT_EQ(bad->GetState(), s.state) << s.vy;
    }
    // One request per entry into GOING_UP, each asking not to start a second instance; the bad
    // heart is silent.
    EXPECT_EQ(scene->Count(ActorSound::SFX_WII_01), 2);
    for (auto& p : scene->played)
        if (p.sound == ActorSound::SFX_WII_01) {
            EXPECT_TRUE(p.onlyOneInstance);
        }
}

TEST_F(HeartsTest, ThrowStartsTheTrailAndResetStopsAndClearsIt) {
    EXPECT_FALSE(good->trailRenderer->emitting);
    // The throw takes effect within the call: the trail and the body are checked before any frame
    // has run.
    good->AddImpulse();
    EXPECT_TRUE(good->trailRenderer->emitting);
    EXPECT_FALSE(good->railEntity->rb->isKinematic());
    // Lets the heart fly for a while, so that a count of 0 after the reset means the trail was
    // cleared and not just stopped.
    scene->h.Frames(10);
    good->ResetHeart();
    EXPECT_FALSE(good->trailRenderer->emitting);
    EXPECT_EQ(good->trailRenderer->positionCount(), 0);
    EXPECT_TRUE(good->railEntity->rb->isKinematic());
}

TEST_F(HeartsTest, RestartPutsTheHeartBackWhereItWasSetUp) {
    good->AddImpulse();
    scene->h.Frames(20);
    // Guards the final check: had the throw not moved the heart, finding it at its starting place
    // would prove nothing.
    ASSERT_NE(good->transform().localPosition, good->initialPosition);
    good->ResetHeart();
    good->Restart();
    scene->h.Frames(2);
    EXPECT_EQ(good->transform().localPosition, good->initialPosition);
    // The body is compared as well as the transform, because a body left at the old place could
    // disagree with what the transform shows.
    EXPECT_EQ(good->railEntity->rb->position(), good->initialPosition);
}

TEST_F(HeartsTest, OutcomeReactions) {
    using Sounds = std::vector<ActorSound>;
    struct Case {
        const char* name;
        // Takes the test as an argument instead of capturing a heart, so each action reaches the
        // heart that the latest SetUp built.
        std::function<void(HeartsTest&)> act;
        bool heartActive, pictureActive, particles;
        Sounds sounds;
    };
    // The flags tell the reactions apart. A plain death leaves heart and picture visible, a break
    // hides only the picture and plays the particles, and a win or a wrong character switches the
    // whole heart off.
    const Case cases[] = {
        {"good death", [](HeartsTest& t) { t.good->Death(); }, true, true, false, {ActorSound::SFX_AYAYAY}},
        {"good at a wrong character",
         [](HeartsTest& t) { t.good->DeathWrongCharacter(); },
         false,
         true,
         false,
         {ActorSound::SFX_AYAYAY}},
        {"good broken by the bad heart",
         [](HeartsTest& t) { t.good->DeathBadHeart(); },
         true,
         false,
         true,
         {}},
        {"good win",
         [](HeartsTest& t) { t.good->Win(); },
         false,
         true,
         false,
         {ActorSound::SFX_OLE, ActorSound::SFX_POP_HEARTS}},
    };
    for (const Case& c : cases) {
        SetUp();
        good->AddImpulse();
        scene->h.Frames(3);
        scene->played.clear();  // the throw's whistle
        c.act(*this);
        EXPECT_EQ(good->gameObject().activeSelf(), c.heartActive) << c.name;
        EXPECT_EQ(good->spriteHeartParent->gameObject().activeSelf(), c.pictureActive) << c.name;
        EXPECT_EQ(good->deathParticles[0]->isPlaying(), c.particles) << c.name;
        // A heart that stays in the scene was thrown three frames ago and would fly on, so its
        // reaction has to make the body kinematic.
        if (c.heartActive) {
            EXPECT_TRUE(good->railEntity->rb->isKinematic()) << c.name;
        }
        Sounds heard;
        for (auto& p : scene->played) heard.push_back(p.sound);
        // Comparing whole lists also checks order and number: a win must ask for SFX_OLE first,
        // then SFX_POP_HEARTS, and nothing else.
        EXPECT_EQ(heard, c.sounds) << c.name;
    }
}

TEST_F(HeartsTest, BadHeartReactions) {
    bad->AddImpulse();
    scene->h.Frames(3);
    bad->Death();
    EXPECT_FALSE(bad->spriteHeartParent->gameObject().activeSelf());
    EXPECT_TRUE(bad->deathParticles[0]->isPlaying());
    EXPECT_TRUE(bad->railEntity->rb->isKinematic());
    // The list was not cleared after the throw, so this covers the throw as well as the burst.
    EXPECT_TRUE(scene->played.empty()) << "the bad heart bursts silently";
    bad->Win();
    bad->Boing();
    // Win and Boing together may ask for just one sound. The assert also guards the index on the
    // next line.
    ASSERT_EQ(scene->played.size(), 1u);
    EXPECT_EQ(scene->played[0].sound, ActorSound::SFX_EVIL_LAUGH);
}

TEST_F(HeartsTest, HeartBreakerPushesItsHeartSidewaysOnceThrown) {
    struct Case {
        bool mirrored;
        float pushX;  // sign of the kick
    };
    for (const Case c : {Case{false, -1}, Case{true, 1}}) {
        SetUp();
        HeartBreakerSetup setup;
        setup.area.withArt = false;
        setup.mirrored = c.mirrored;
        setup.force = 40;
        HeartBreaker* breaker = CreateHeartBreaker(*scene->scene, setup, good);
        auto* rb = good->railEntity->rb.get();
        engine::Collider& anyone = *bad->gameObject().GetComponent<engine::Collider>();

        breaker->OnTriggerEnter(anyone);  // not thrown yet: kinematic bodies take no force
        scene->h.Frames(3);
        EXPECT_EQ(rb->velocity(), Vector3::zero());

        // A zero velocity makes the body dynamic and free of gravity while leaving it at rest, so
        // any speed measured afterwards comes from the breaker alone.
        Fly(good, {0, 0, 0});
        breaker->OnTriggerEnter(anyone);  // whoever enters, the configured heart is pushed
        scene->h.Frames(2);
        // The force acts for a single physics step of 0.02 seconds: 40 × 0.02 = 0.8, divided by
        // the heart's mass, to the left normally and to the right when mirrored. Any further step
        // within the two frames must add nothing.
        EXPECT_NEAR(rb->velocity().x, c.pushX * 40 * 0.02f / HeartLooks::MASS, 1e-3f) << c.mirrored;
        EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);
    }
}

}  // namespace
