// Characters and stars: who decides the level, who is ignored, the tint, collection.
#include <gtest/gtest.h>

#include "actor_test_scene.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/actors/bad_heart_controller.hpp"
#include "src/actors/character_pieces.hpp"
#include "src/actors/dst_character.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/actors/heart_pieces.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/actors/src_character.hpp"
#include "src/actors/star.hpp"
#include "src/actors/star_piece.hpp"
#include "src/actors/wrong_character.hpp"

using namespace game;
using game::test::ActorScene;
using game::test::Fly;
using LevelState = LevelController::State;

namespace {

// Puts a good and a bad heart on either side of a destination, with a wrong character above and a
// star below, and reads the outcome from the level's state, its star count and the pieces' own
// flags. Some tests call OnTriggerEnter directly to check the decision alone; others send a heart
// off with Fly and step frames, so that physics has to report the entry. Loops over cases call
// SetUp again, because a decided level would carry over into the next case.
constexpr Color SRC_COLOR{1, 0.8f, 0.2f, 1};
constexpr Color DST_COLOR{0.2f, 0.6f, 1, 1};

class CharactersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // make_unique finishes the new scene before the assignment destroys the old one, so
        // without this reset a repeated SetUp would have two engines alive together.
        scene.reset();  // one engine at a time
        scene = std::make_unique<ActorScene>([this](engine::Scene& s, LevelController& lc) {
            HeartSetup heart;
            heart.withArt = false;
            heart.limits = {-100, 100, -100, 100};
            // One setup serves both hearts and only the position changes, so the good heart starts
            // at x = -2, the bad one at x = 2, and the destination lies midway at 0.
            heart.position = {-2, 0, 0};
            good = CreateGoodHeart(s, heart);
            heart.position = {2, 0, 0};
            bad = CreateBadHeart(s, heart);
            dst = CreateDstCharacter(s, {{0, 0, 0}, false, false});
            wrong = CreateWrongCharacter(s, {{0, 3, 0}, true, false});
            star = CreateStar(s, {0, -3, 0}, false);
            lc.goodHeart = good;
            lc.badHeart = bad;
            lc.dstCharacter = dst;
            lc.gameplayElements = {good, good->railEntity.get(), bad, bad->railEntity.get(), dst, wrong,
                                   star};
        });
        scene->level->Init(nullptr, &scene->config);
        dst->Init(DST_COLOR);
    }

    // The result is dereferenced unchecked, so the heart passed in must have a collider.
    static engine::Collider& ColliderOf(HeartController* heart) {
        return *heart->gameObject().GetComponent<engine::Collider>();
    }
    std::unique_ptr<ActorScene> scene;
    GoodHeartController* good = nullptr;
    BadHeartController* bad = nullptr;
    DstCharacter* dst = nullptr;
    WrongCharacter* wrong = nullptr;
    Star* star = nullptr;
};

TEST_F(CharactersTest, TheFirstHeartIntoTheDestinationDecides) {
    struct Case {
        const char* name;
        bool badFirst;
        LevelState outcome;
    };
    const Case cases[] = {
        {"good first", false, LevelState::RUNNING_WIN_ANIMATION},
        {"bad first", true, LevelState::RUNNING_BAD_HEART_ANIMATION},
    };
    for (const Case& c : cases) {
        SetUp();
        HeartController* first = c.badFirst ? static_cast<HeartController*>(bad) : good;
        HeartController* second = c.badFirst ? static_cast<HeartController*>(good) : bad;
        dst->OnTriggerEnter(ColliderOf(first));
        EXPECT_EQ(scene->level->GetState(), c.outcome) << c.name;
        EXPECT_FALSE(dst->goalTrigger->enabled()) << c.name;
        // The direct call bypasses the closed trigger, so the outcome has to be held by the
        // decision itself and not just by the disabled collider.
        dst->OnTriggerEnter(ColliderOf(second));  // already decided: changes nothing
        EXPECT_EQ(scene->level->GetState(), c.outcome) << c.name;
    }
}

TEST_F(CharactersTest, AGoodHeartFlyingIntoTheDestinationWins) {
    Fly(good, {4, 0, 0});
    // From x = -2 at 4 units a second the heart reaches the destination's centre in half a second,
    // about 30 frames, so 120 is a generous limit.
    ASSERT_TRUE(
        scene->h.RunUntil([&] { return scene->level->GetState() != LevelState::WAITING_FOR_LINE; }, 120));
    EXPECT_EQ(scene->level->GetState(), LevelState::RUNNING_WIN_ANIMATION);
    EXPECT_FALSE(good->gameObject().activeSelf()) << "the heart's win reaction";
    Fly(bad, {-4, 0, 0});  // the closed goal lets the bad heart through unnoticed
    // 90 frames are 1.5 seconds, enough for 6 units: from x = 2 to about -4, clear of the -1
    // checked below unless something stops the heart.
    scene->h.Frames(90);
    EXPECT_EQ(scene->level->GetState(), LevelState::RUNNING_WIN_ANIMATION);
    EXPECT_LT(bad->transform().position().x, -1);
}

TEST_F(CharactersTest, EntriesWithoutAHeartAreIgnored) {
    auto* stone = scene->scene->CreateGameObject("Stone")->AddComponent<engine::CircleCollider>();
    dst->OnTriggerEnter(*stone);
    wrong->OnTriggerEnter(*stone);
    EXPECT_EQ(scene->level->GetState(), LevelState::WAITING_FOR_LINE);
    EXPECT_TRUE(dst->goalTrigger->enabled());
}

TEST_F(CharactersTest, WrongCharacterFailsTheGoodHeartOnlyAndStaysOpen) {
    // The bad heart must go first: after the good one the level is already decided, and an entry
    // that wrongly counted might not show.
    wrong->OnTriggerEnter(ColliderOf(bad));
    EXPECT_EQ(scene->level->GetState(), LevelState::WAITING_FOR_LINE);
    wrong->OnTriggerEnter(ColliderOf(good));
    EXPECT_EQ(scene->level->GetState(), LevelState::RUNNING_WRONG_CHARACTER_ANIMATION);
    EXPECT_FALSE(good->gameObject().activeSelf());
}

TEST_F(CharactersTest, DestinationTakesTheArrivingHeartsColourOnlyAfterTint) {
    struct Case {
        bool badHeart;
        Color tint;
    };
    // The colours are copied into the cases before the loop starts, so they outlive the scene they
    // were read from, which SetUp replaces.
    for (const Case c :
         {Case{false, scene->config.goodHeartColor}, Case{true, scene->config.badHeartColor}}) {
        SetUp();
        dst->OnTriggerEnter(ColliderOf(c.badHeart ? static_cast<HeartController*>(bad) : good));
        // The whole tint takes half a second, so had it started on entry it would be finished
        // after these 30 frames.
        scene->h.Frames(30);
        EXPECT_EQ(dst->sprCharacter->color, DST_COLOR) << "decided, not yet tinted";
        dst->Tint();
        scene->h.Frames(15);  // a quarter of a second: half way
        // One frame moves the blend by about 1/30, which the 0.05 tolerance covers. The last check
        // is exact, so the fade must end on the tint itself.
        const Color half = Color::Lerp(DST_COLOR, c.tint, 0.5f);
        EXPECT_NEAR(dst->sprCharacter->color.r, half.r, 0.05f);
        EXPECT_NEAR(dst->sprCharacter->color.b, half.b, 0.05f);
        scene->h.Frames(30);
        EXPECT_EQ(dst->sprCharacter->color, c.tint);
    }
}

TEST_F(CharactersTest, CharacterInitTintsTheBody) {
    auto* src = CreateSrcCharacter(*scene->scene, {{1, 1, 0}, false, false});
    // No frame runs after this call, so the colour has to be in place when Init returns.
    src->Init(SRC_COLOR);
    EXPECT_EQ(src->sprCharacter->color, SRC_COLOR);
    EXPECT_LT(src->transform().localScale.x, 0) << "faces left";
}

TEST_F(CharactersTest, StarIsCollectedOnceByAnyHeart) {
    engine::Collider& b = ColliderOf(bad);
    star->OnTriggerEnter(b);  // the bad heart collects it for the player
    star->OnTriggerEnter(b);  // a second report of the same step counts nothing
    EXPECT_EQ(scene->level->GetStarsCollectedOnPlay(), 1);
    EXPECT_FALSE(star->coll->enabled());
    EXPECT_FALSE(star->sp->gameObject().activeSelf());
    EXPECT_TRUE(star->particles->isPlaying());
    EXPECT_EQ(scene->Count(ActorSound::SFX_COLLECT_STAR), 1);
}

TEST_F(CharactersTest, AHeartFlyingThroughAStarCollectsIt) {
    // Level with the star at (0, -3), so a straight flight to the left passes through it, and the
    // entry comes from physics, not from a direct call.
    bad->transform().localPosition = {2, -3, 0};
    Fly(bad, {-4, 0, 0});
    scene->h.Frames(90);
    EXPECT_EQ(scene->level->GetStarsCollectedOnPlay(), 1);
    EXPECT_LT(bad->transform().position().x, -1) << "the star does not stop it";
}

}  // namespace
