// What a player sees of an actor is what it collides with: every collider against the opaque part
// of its picture, as rasterised from the shipped art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "actor_test_scene.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/actors/actor_looks.hpp"
#include "src/actors/bad_heart_controller.hpp"
#include "src/actors/ball_piece.hpp"
#include "src/actors/block_pieces.hpp"
#include "src/actors/character_pieces.hpp"
#include "src/actors/dst_character.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/actors/heart_pieces.hpp"
#include "src/actors/obstacle_ball.hpp"
#include "src/actors/star.hpp"
#include "src/actors/star_piece.hpp"
#include "src/actors/wrong_character.hpp"

using namespace game;
using game::test::ActorScene;

namespace {

// The opaque (alpha at least half) bounding box of what a renderer draws, in world units.
struct Extent {
    Vector2 size;
    Vector3 centre;
};

Extent OpaqueExtent(const engine::SpriteRenderer& sr) {
    const auto& tex = sr.sprite.texture();
    if (!tex) return {};
    int x0 = tex->width(), y0 = tex->height(), x1 = -1, y1 = -1;
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x)
            if (tex->GetPixel(x, y).a >= 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    const Vector2 drawn = sr.size == Vector2{0, 0} ? sr.sprite.sizeInUnits() : sr.size;
    // Pixel rows run from the top; the sprite's pivot is its centre.
    const float u = drawn.x / tex->width(), v = drawn.y / tex->height();
    const Vector3 local{((x0 + x1 + 1) * 0.5f - tex->width() * 0.5f) * u * (sr.flipX ? -1.0f : 1.0f),
                        (tex->height() * 0.5f - (y0 + y1 + 1) * 0.5f) * v * (sr.flipY ? -1.0f : 1.0f), 0};
    const Vector3 scale = sr.transform().lossyScale();
    return {{(x1 - x0 + 1) * u * std::fabs(scale.x), (y1 - y0 + 1) * v * std::fabs(scale.y)},
            sr.transform().TransformPoint(local)};
}

float WorldRadius(const engine::CircleCollider& c) {
    return c.radius() * std::fabs(c.transform().lossyScale().x);
}

// The union of the opaque boxes of every renderer under `go` (tiled pictures), unrotated objects.
Extent UnionExtent(engine::GameObject& go) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    std::vector<engine::SpriteRenderer*> renderers;
    if (auto* own = go.GetComponent<engine::SpriteRenderer>()) renderers.push_back(own);
    for (auto* child : go.transform().children())
        if (auto* sr = child->gameObject().GetComponent<engine::SpriteRenderer>()) renderers.push_back(sr);
    for (auto* sr : renderers) {
        const Extent e = OpaqueExtent(*sr);
        if (e.size.x <= 0) continue;
        x0 = std::min(x0, e.centre.x - e.size.x / 2);
        x1 = std::max(x1, e.centre.x + e.size.x / 2);
        y0 = std::min(y0, e.centre.y - e.size.y / 2);
        y1 = std::max(y1, e.centre.y + e.size.y / 2);
    }
    return {{x1 - x0, y1 - y0}, {(x0 + x1) / 2, (y0 + y1) / 2, 0}};
}

struct Measured {
    std::string name;
    float collider;   // radius, world units
    float picture;    // half the opaque extent's mean side, world units
    float offCentre;  // from the collider's centre to the opaque extent's
};

}  // namespace

TEST(ActorLooksTest, EveryColliderIsTheSizeOfItsPicture) {
    std::vector<Measured> measured;
    ActorScene scene([&](engine::Scene& s, LevelController&) {
        auto add = [&](const std::string& name, engine::GameObject& go, const engine::SpriteRenderer& sr) {
            const auto* c = go.GetComponent<engine::CircleCollider>();
            ASSERT_NE(c, nullptr) << name;
            const Extent e = OpaqueExtent(sr);
            const Vector3 centre = c->transform().TransformPoint(Vector3{c->offset().x, c->offset().y, 0});
            measured.push_back(
                {name, WorldRadius(*c), (e.size.x + e.size.y) / 4, (e.centre - centre).Magnitude()});
        };
        HeartSetup heart;
        heart.position = {-2, 0, 0};
        auto* good = CreateGoodHeart(s, heart);
        add("good heart", good->gameObject(), *good->spHeart);
        heart.position = {2, 0, 0};
        auto* bad = CreateBadHeart(s, heart);
        add("bad heart", bad->gameObject(), *bad->spHeart);
        BallSetup ballSetup;
        ballSetup.position = {0, 2, 0};
        auto* ball = CreateObstacleBall(s, ballSetup);
        add("ball", ball->gameObject(), *ball->gameObject().GetComponent<engine::SpriteRenderer>());
        CircleSetup round;
        round.center = {0, -2, 0};
        round.radius = 0.6f;
        auto* bumper = CreateRoundObstacle(s, round);
        add("bumper", *bumper, *bumper->GetComponent<engine::SpriteRenderer>());
        auto* star = CreateStar(s, {3, 3, 0});
        add("star", star->gameObject(), *star->sp);
        CharacterSetup character;
        character.position = {-3, 3, 0};
        auto* dst = CreateDstCharacter(s, character);
        add("receiver", dst->gameObject(), *dst->sprCharacter);
        character.position = {-3, -3, 0};
        auto* wrong = CreateWrongCharacter(s, character);
        add("wrong receiver", wrong->gameObject(), *wrong->sprCharacter);
    });
    std::vector<std::pair<std::string, engine::GameObject*>> boxes;
    ActorScene boxScene([&](engine::Scene& s, LevelController&) {
        BoxSetup b;
        b.center = {0, 0, 0};
        b.size = {2.4f, 0.3f, 0};
        boxes.push_back({"plank", CreateObstacle(s, b)});
        b.center = {0, 2, 0};
        b.size = {1, 1, 0};
        boxes.push_back({"block", CreateObstacle(s, b)});
        b.center = {0, -2, 0};
        b.size = {2, 0.4f, 0};
        boxes.push_back({"spikes", CreateHazard(s, b)});
        b.center = {3, -2, 0};
        b.size = {1, 1, 0};
        boxes.push_back({"spiked block", CreateHazard(s, b)});
    });
    for (auto& [name, go] : boxes) {
        const Extent e = UnionExtent(*go);
        const Vector2 size = go->GetComponent<engine::BoxCollider>()->size();
        // Spike tips and bevelled corners leave a sliver of the box bare.
        EXPECT_NEAR(e.size.x, size.x, size.x * 0.07f) << name;
        EXPECT_NEAR(e.size.y, size.y, size.y * 0.07f) << name;
        EXPECT_LT((e.centre - go->transform().position()).Magnitude(), 0.03f) << name;
    }
    for (const Measured& m : measured) {
        EXPECT_NEAR(m.collider, m.picture, m.picture * 0.03f) << m.name;
        EXPECT_LT(m.offCentre, m.picture * 0.1f) << m.name;
    }
}

namespace {

engine::GameObject* Child(engine::GameObject& go, const std::string& name) {
    for (auto* child : go.transform().children())
        if (child->gameObject().name == name) return &child->gameObject();
    return nullptr;
}

}  // namespace

// The receiver is told from the decoys by a shape, not a colour: a frame around the whole figure
// (and so around the volume that catches the heart), which the wrong receivers lack.
TEST(ActorLooksTest, OnlyTheReceiverStandsInAFrameAroundItsFigure) {
    DstCharacter* dst = nullptr;
    WrongCharacter* wrong = nullptr;
    ActorScene scene([&](engine::Scene& s, LevelController&) {
        CharacterSetup character;
        character.position = {1, 2, 0};
        character.facingRight = false;
        dst = CreateDstCharacter(s, character);
        character.position = {-2, 2, 0};
        wrong = CreateWrongCharacter(s, character);
    });
    ASSERT_NE(dst->goalMark.get(), nullptr);
    EXPECT_EQ(Child(wrong->gameObject(), "Goal"), nullptr);
    EXPECT_NE(dst->goalMark.get(), dst->sprCharacter.get())
        << "the body alone is measured against the volume";

    const Extent frame = OpaqueExtent(*dst->goalMark);
    const Extent figure = OpaqueExtent(*dst->sprCharacter);
    ASSERT_GT(frame.size.x, 0.0f);
    auto encloses = [&](Vector3 centre, Vector2 half) {
        return std::fabs(centre.x - frame.centre.x) + half.x <= frame.size.x / 2 &&
               std::fabs(centre.y - frame.centre.y) + half.y <= frame.size.y / 2;
    };
    const auto& volume = *dst->gameObject().GetComponent<engine::CircleCollider>();
    const Vector3 volumeCentre =
        volume.transform().TransformPoint(Vector3{volume.offset().x, volume.offset().y, 0});
    const float r = WorldRadius(volume);
    EXPECT_TRUE(encloses(volumeCentre, {r, r}));
    // The feet stand on a plank that hides the frame's tip, so only the sides and the top count.
    EXPECT_LT(figure.size.x, frame.size.x);
    EXPECT_LT(std::fabs(figure.centre.x - frame.centre.x) + figure.size.x / 2, frame.size.x / 2);
    EXPECT_LT(figure.centre.y + figure.size.y / 2, frame.centre.y + frame.size.y / 2);
    EXPECT_LT(dst->goalMark->sortingOrder, actor_looks::SortingOrder::OBSTACLE);
}

// The frame beats and its ripple fades while the receiver waits, and it is gone once a heart has
// arrived, in the outcome and in the loop that follows it.
TEST(ActorLooksTest, TheReceiversFrameBeatsUntilTheLevelIsDecided) {
    struct Case {
        const char* name;
        bool good;
    };
    for (const Case& c : {Case{"passed", true}, Case{"failed by the bad heart", false}}) {
        DstCharacter* dst = nullptr;
        ActorScene scene([&](engine::Scene& s, LevelController&) { dst = CreateDstCharacter(s, {}); });
        engine::GameObject* goal = Child(dst->gameObject(), "Goal");
        ASSERT_NE(goal, nullptr);
        engine::GameObject* ping = Child(*goal, "Ping");
        ASSERT_NE(ping, nullptr);
        const auto* ripple = ping->GetComponent<engine::SpriteRenderer>();
        float smallest = 1e9f, largest = 0, faintest = 1, strongest = 0;
        for (int i = 0; i < 120; ++i) {  // one idle cycle
            scene.h.Frame();
            const float beat = dst->goalMark->transform().localScale.x;
            smallest = std::min(smallest, beat);
            largest = std::max(largest, beat);
            faintest = std::min(faintest, ripple->color.a);
            strongest = std::max(strongest, ripple->color.a);
        }
        EXPECT_GT(largest - smallest, 0.04f) << c.name;
        EXPECT_LT(faintest, 0.1f) << c.name;
        EXPECT_GT(strongest, 0.7f) << c.name;
        EXPECT_TRUE(goal->activeInHierarchy()) << c.name;

        if (c.good)
            dst->LevelPassed();
        else
            dst->LevelFailedBadHeart();
        scene.h.Frame();
        EXPECT_FALSE(goal->activeInHierarchy()) << c.name;
        scene.h.Frames(120);  // into the happy or sad loop
        EXPECT_FALSE(goal->activeInHierarchy()) << c.name;
    }
}
