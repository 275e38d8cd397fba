// Rail building, life and release on rails of the real set-up, driven without the pointer.
#include <gtest/gtest.h>

#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/level/play/game_controller.hpp"
#include "tests/game/drawing/drawing_scene.hpp"

using namespace game;
using drawing_test::DrawingScene;

namespace {

const int TINT = engine::Material::PropertyToID("_Tint");
const int MAIN_TEX = engine::Material::PropertyToID("_MainTex");

void ExpectNear(Vector3 expected, Vector3 actual, float eps = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, eps);
    EXPECT_NEAR(expected.y, actual.y, eps);
    EXPECT_NEAR(expected.z, actual.z, eps);
}

class RailObjectTest : public DrawingScene {
protected:
    void SetUp() override {
        Load();
        rail = draw->railsObjects[0];
        // OnLineDrawn is reached through the class and shared by rails, while OnLineDisabled
        // belongs to this one rail, so linesDrawn would also count an event raised by another
        // rail.
        drawn = RailObject::OnLineDrawn().Add([this] { ++linesDrawn; });
        disabled = rail->OnLineDisabled.Add([this] { ++linesDisabled; });
    }
    // What Draw does at a stroke start and end.
    void Build(std::initializer_list<Vector3> pts, float dstToNewPoint = 0.3f) {
        draw->activatedRails.push_back(rail);
        rail->Init(0.5f, dstToNewPoint, drawing_test::TIME_TO_LINE_OUT, draw);
        for (Vector3 p : pts) rail->AddPoint(p);
        // Activation must come before CreateMesh, which hides a rail with too few points; the
        // other way round this line would show it again.
        rail->gameObject().SetActive(true);
        rail->CreateMesh();
    }
    Color Tint() { return rail->meshRenderer->material()->GetColor(TINT); }

    RailObject* rail = nullptr;
    engine::Connection drawn, disabled;
    int linesDrawn = 0, linesDisabled = 0;
};

}  // namespace

TEST_F(RailObjectTest, StraightStrokeBuildsRibbonCapsTilingAndRaisesOnLineDrawn) {
    // A unit step passes the 0.3 minimum, but the first filler would lie at 0.6, where the squared
    // rest 0.16 is within 2 × 0.3, so none is added.
    Build({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    ASSERT_EQ(4u, rail->points.size()) << "0.3 spacing leaves unit steps unfilled";
    EXPECT_EQ(RailObject::State::DRAWN, rail->state);
    EXPECT_EQ(1, linesDrawn);
    EXPECT_TRUE(rail->gameObject().activeSelf());

    // The rail holds two meshes: mesh is the full ribbon of 6 pairs and 5 quads, while the filter
    // shows drawnMesh, the simplified one. That one keeps the end pairs and their u, so the
    // texture runs between the same values on both.
    const engine::Mesh& mesh = *rail->mesh;
    const engine::Mesh& drawn = *rail->meshFilter->mesh;
    EXPECT_EQ(rail->drawnMesh.get(), &drawn);
    ASSERT_EQ(4u, drawn.vertices.size()) << "a straight rail is drawn as one quad";
    ExpectNear(mesh.vertices.front(), drawn.vertices.front());
    ExpectNear(mesh.vertices.back(), drawn.vertices.back());
    EXPECT_FLOAT_EQ(mesh.uv.back().x, drawn.uv.back().x);
    const float xs[] = {0.25f, 0.75f, 1.25f, 1.75f, 2.25f, 2.75f};
    ASSERT_EQ(12u, mesh.vertices.size());
    for (size_t k = 0; k < 6; ++k) {
        ExpectNear({xs[k], -0.5f, 0}, mesh.vertices[2 * k]);
        ExpectNear({xs[k], 0.5f, 0}, mesh.vertices[2 * k + 1]);
    }
    EXPECT_EQ(30u, mesh.triangles.size());
    EXPECT_EQ(rail->triangles, mesh.triangles);
    ASSERT_EQ(12u, mesh.uv.size());
    EXPECT_FLOAT_EQ(5.0f / 6.0f, mesh.uv[10].x);

    const engine::Vector2 tiling = rail->meshRenderer->material()->GetTextureScale(MAIN_TEX);
    // Tiling follows the 4 gathered points, 4 × 0.33 = 1.32, not the 6 smoothed ones.
    EXPECT_FLOAT_EQ(4 * 0.33f, tiling.x);
    EXPECT_FLOAT_EQ(1, tiling.y);
    EXPECT_TRUE(rail->sprInitRailBall->enabled());
    EXPECT_TRUE(rail->sprEndRailBall->enabled());
    // The caps sit on the first and last smoothed points, where the ribbon ends, a quarter step
    // inside the stroke's own ends at 0 and 3.
    ExpectNear({0.25f, 0, 0}, rail->sprInitRailBall->transform().position());
    ExpectNear({2.75f, 0, 0}, rail->sprEndRailBall->transform().position());
}

TEST_F(RailObjectTest, AddPointIgnoresNearPointsAndFillsGaps) {
    rail->Init(0.5f, 0.01f, 1, draw);
    rail->AddPoint({0, 0, 0});
    rail->AddPoint({0.05f, 0, 0});  // 0.0025 ≤ 0.01
    ASSERT_EQ(1u, rail->points.size());
    // Fillers start from the last accepted point, not the ignored one: steps of 0.02 up to 0.84,
    // then the new point after a gap of 0.16.
    rail->AddPoint({1, 0, 0});
    ASSERT_EQ(44u, rail->points.size()) << "first point, 42 fillers, the new point";
    ExpectNear({0.02f, 0, 0}, rail->points[1], 1e-4f);
    ExpectNear({0.84f, 0, 0}, rail->points[42], 1e-4f);
    ExpectNear({1, 0, 0}, rail->points[43]);
}

TEST_F(RailObjectTest, FewerThanThreePointsHideTheRailWithoutEvent) {
    Build({{0, 0, 0}, {1, 0, 0}});
    EXPECT_FALSE(rail->gameObject().activeSelf());
    EXPECT_EQ(RailObject::State::DRAWING, rail->state);
    EXPECT_EQ(0, linesDrawn);
    EXPECT_TRUE(rail->meshFilter->mesh->vertices.empty());
}

TEST_F(RailObjectTest, FadesAfterTheFirstTouchAndDisablesItselfAtTheEnd) {
    Build({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    h.Frames(30);
    EXPECT_EQ(Color(1, 1, 1, 1), Tint()) << "no fade before a touch";

    rail->LineTouched();
    h.Frames(30);  // half of the one-second life
    // Alpha is the share of life left, here 30 of 60 frames. The margin of 0.02 is a little over
    // one frame's 1/60, so a timer that starts a frame sooner or later still passes.
    EXPECT_NEAR(0.5f, Tint().a, 0.02f);
    EXPECT_NEAR(0.5f, rail->sprInitRailBall->color.a, 0.02f);
    EXPECT_NEAR(0.5f, rail->sprEndRailBall->color.a, 0.02f);

    rail->LineTouched();  // a second touch does not restart the fade
    h.Frames(15);
    // 45 frames have run since the first touch, leaving a quarter; a restarted timer would show
    // 0.75.
    EXPECT_NEAR(0.25f, Tint().a, 0.02f);
    EXPECT_EQ(0, linesDisabled);

    h.Frames(20);
    EXPECT_FALSE(rail->gameObject().activeSelf());
    EXPECT_EQ(1, linesDisabled);
    EXPECT_TRUE(draw->activatedRails.empty()) << "released";
    EXPECT_FALSE(rail->timerToOut.IsRunning());
    EXPECT_FLOAT_EQ(rail->timerToOut.timerInSeconds, rail->timerToOut.GetCurrentTimer());
    EXPECT_EQ(RailObject::State::DRAWN, rail->state) << "DisableLine leaves the state";
    EXPECT_FALSE(rail->meshFilter->mesh->vertices.empty()) << "and the mesh";
}

TEST_F(RailObjectTest, TestingLinesNeitherFadesNorWritesTheTint) {
    auto* gc = scene->CreateGameObject("GameController")->AddComponent<GameController>();
    gc->testingLines = true;
    Build({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // The odd tint acts as a marker: a fade write, even one at full alpha, would replace it. The
    // 120 frames are twice the rail's life, so a running timer would have ended by then.
    rail->meshRenderer->material()->SetColor(TINT, {0.2f, 0.2f, 0.2f, 0.2f});
    rail->LineTouched();
    h.Frames(120);
    EXPECT_TRUE(rail->gameObject().activeSelf());
    EXPECT_EQ(Color(0.2f, 0.2f, 0.2f, 0.2f), Tint());
    EXPECT_FLOAT_EQ(1, rail->timerToOut.GetCurrentTimer());
}

TEST_F(RailObjectTest, PreDrawnRailTakesItsShapeFromTheRecordAndRaisesNothing) {
    PreDrawnRail shape{{{-1, 1, 0}, {0, 1, 0}, {1, 1, 0}}, false, 0.25f};
    RailObject* pre = CreatePreDrawnRail(*scene, shape, false);
    draw->CreatePreDrawnLine(pre);
    EXPECT_TRUE(pre->gameObject().activeSelf());
    EXPECT_EQ(RailObject::State::DRAWN, pre->state);
    EXPECT_EQ(0, linesDrawn);
    EXPECT_FALSE(pre->gameplayLine);
    EXPECT_FLOAT_EQ(0.25f, pre->width);
    ASSERT_EQ(8u, pre->mesh->vertices.size());
    // The first smoothed point is (−0.75, 1), and the record's width of 0.25 is taken off to the
    // right, which gives y = 0.75.
    ExpectNear({-0.75f, 0.75f, 0}, pre->mesh->vertices[0]);

    pre->LineTouched();
    h.Frames(120);
    EXPECT_TRUE(pre->gameObject().activeSelf()) << "not a gameplay line: never fades";

    pre->ClearMesh();
    EXPECT_EQ(3u, pre->preDrawnRailData.points.size()) << "clearing the rail keeps the designer's shape";
}

// The level's own rails must never pass for the player's: their ribbon and caps are other pictures,
// kept through building and fading, and they fade like any gameplay rail.
TEST_F(RailObjectTest, PreDrawnRailsWearTheirOwnLookThroughBuildAndFade) {
    RailObject* pre = CreatePreDrawnRail(*scene, {{{-1, 1, 0}, {0, 1, 0}, {1, 1, 0}}, true, 0.09f});
    draw->CreatePreDrawnLine(pre);
    RailObject* drawn = CreateRailObject(*scene, "Drawn", 0.09f);
    drawn->Init(0.09f, 0.3f, drawing_test::TIME_TO_LINE_OUT, draw);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{2, 0, 0}}) drawn->AddPoint(p);
    drawn->gameObject().SetActive(true);
    drawn->CreateMesh();

    auto ribbon = [&](RailObject* r) { return r->meshRenderer->material()->GetTexture(MAIN_TEX); };
    // Both textures must exist first: a missing one would differ from the other and pass the
    // comparison without showing two pictures.
    ASSERT_TRUE(ribbon(pre) && ribbon(drawn));
    EXPECT_NE(ribbon(pre), ribbon(drawn));
    for (auto cap : {&RailObject::sprInitRailBall, &RailObject::sprEndRailBall}) {
        const engine::Sprite& own = (pre->*cap)->sprite;
        ASSERT_TRUE(own);
        EXPECT_NE(own.texture(), (drawn->*cap)->sprite.texture());
        EXPECT_TRUE((pre->*cap)->enabled());
    }

    pre->LineTouched();
    h.Frames(30);
    // Alpha below 1 proves that the fade has written to the material, which gives the texture
    // comparison after it its meaning.
    EXPECT_LT(pre->meshRenderer->material()->GetColor(TINT).a, 1.0f);
    EXPECT_NE(ribbon(pre), ribbon(drawn));
}

TEST_F(RailObjectTest, ClearMeshEmptiesEverything) {
    Build({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    rail->ClearMesh();
    // Unlike the end of a fade, which leaves state and mesh as they were, this resets the state
    // and empties the gathered and derived lists together with the mesh.
    EXPECT_EQ(RailObject::State::DISABLED, rail->state);
    EXPECT_TRUE(rail->points.empty());
    EXPECT_TRUE(rail->smoothedPoints.empty());
    EXPECT_TRUE(rail->quadPoints.empty());
    EXPECT_TRUE(rail->mesh->vertices.empty());
    EXPECT_TRUE(rail->mesh->triangles.empty());
}

TEST_F(RailObjectTest, DirectionQueriesUseTheSmoothedAndGatheredLines) {
    Build({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {3, 2, 0}});
    EXPECT_EQ(0, rail->GetIndexOfNearestPoint({-5, 0, 0}));
    // The six points smooth to ten. The nearest is number 0 at (0.25, 0), and four ahead lies
    // (2.25, 0), still before the bend.
    ExpectNear({1, 0, 0}, rail->GetRailDirAccuracy({0, 0, 0}));
    // Nearest is the last of 10 smoothed points: back to (2.75, 0).
    ExpectNear(Vector3{0.25f, 1.75f, 0}.Normalized(), rail->GetRailDirAccuracy({3, 2, 0}));
    // This works on the gathered points, from index 3 at (3, 0) to the last at (3, 2); the second
    // half of the smoothed list would give a slanted direction. The far-off argument does not
    // change the result.
    ExpectNear({0, 1, 0}, rail->GetRailDir({-100, 0, 0}));
}
