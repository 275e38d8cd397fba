// Screen <-> world conversions of orthographic and perspective cameras, and the letterbox.
#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/render/letterbox.hpp"

namespace {

using engine::Camera;
using engine::Vector3;

// Checks camera conversions and letterbox fitting against numbers worked out by hand, then by
// round trips. The camera tests share a fixture whose camera sits at (2, 1, -10) and looks along
// +z, so a screen point's z is the distance ahead of the camera. The letterbox tests need no
// scene: they fit a 1080 by 1920 picture into an output and map pixels between the two.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraTest : ::testing::Test {
    engine::TestHarness h;
    Camera* cam = nullptr;
    void SetUp() override {
        auto* go = engine::CreateGameObject("cam");
        // Off centre on purpose of the checks: a conversion that forgot the camera's position
        // would miss by 2 and 1. The plane z = 0 lies 10 units ahead.
        go->transform().localPosition = {2, 1, -10};
        cam = go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, OrthographicMapsTheReferenceScreenOntoTheView) {
    // Size 5: the 1920-pixel height spans 10 units, so 192 pixels per unit.
    ExpectNear(cam->ScreenToWorldPoint({540, 960, 4.3f}), {2, 1, -5.7f});
    // The half width is 5 * 1080 / 1920 = 2.8125, so the top right corner is at x = 4.8125 and y =
    // 1 + 5 = 6.
    ExpectNear(cam->ScreenToWorldPoint({1080, 1920, 0}), {2 + 5 * 1080.0f / 1920.0f, 6, -10});
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 0}), {2 - 2.8125f, -4, -10});
    ExpectNear(cam->WorldToScreenPoint({3, 2, 0}), {540 + 192, 960 + 192, 10});
    // The last point lies outside the screen, so the conversions must not clamp. The tolerance is
    // in pixels here, hence wider.
    for (Vector3 s : {Vector3{10, 20, 4.3f}, Vector3{1000, 1900, 1}, Vector3{-50, 2500, 7}})
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 1e-2f);
}

TEST_F(CameraTest, OrthographicRayStartsOnTheNearPlaneAndLooksIntoTheScreen) {
    cam->nearClipPlane = 0.3f;
    // 192 pixels right of the middle is one unit, so x = 3, and the near plane is at -10 + 0.3 =
    // -9.7.
    const engine::Ray r = cam->ScreenPointToRay({540 + 192, 960, 0});
    ExpectNear(r.origin, {3, 1, -9.7f});
    ExpectNear(r.direction, {0, 0, 1});
    // Reaches z = 0 after 9.7 units: well within the 10 units drawing casts over.
    ExpectNear(r.GetPoint(9.7f), {3, 1, 0});
}

TEST_F(CameraTest, PerspectiveScalesWithDistanceAndRoundTrips) {
    cam->orthographic = false;
    cam->fieldOfView = 90;  // tan(45°) = 1: at distance d the half height is d
    // At distance 10 the top edge is 10 above the camera, so y = 11; at distance 5 it is only 5
    // above, so y = 6.
    ExpectNear(cam->ScreenToWorldPoint({540, 1920, 10}), {2, 11, 0});
    ExpectNear(cam->ScreenToWorldPoint({540, 1920, 5}), {2, 6, -5});
    ExpectNear(cam->WorldToScreenPoint({2, 11, 0}), {540, 1920, 10});
    const engine::Ray r = cam->ScreenPointToRay({540, 1920, 0});
    ExpectNear(r.direction, Vector3{0, 1, 1}.Normalized());
    // Each depth is above zero, because at distance 0 all pixels fall on the camera's own position
    // and could not be told apart again.
    for (Vector3 s : {Vector3{10, 20, 4.3f}, Vector3{1000, 1900, 12}})
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 1e-2f);
}

struct LetterboxCase {
    int outW, outH;
    engine::Viewport want;
};

TEST(Letterbox, FitsThePortraitPictureWithBars) {
    // The scale is the smaller of the two ratios. For 540 by 1920 that is 0.5, so the picture is
    // 960 high with bars of (1920 - 960) / 2 = 480.
    const LetterboxCase cases[] = {
        {1080, 1920, {0, 0, 1080, 1920, 1.0f}},
        {270, 480, {0, 0, 270, 480, 0.25f}},
        {540, 1920, {0, 480, 540, 960, 0.5f}},       // taller: bars above and below
        {1920, 1080, {656, 0, 608, 1080, 0.5625f}},  // landscape: bars left and right
        {0, 100, {0, 0, 0, 0, 1.0f}},
    };
    for (const auto& c : cases) {
        const engine::Viewport v = engine::Letterbox(c.outW, c.outH, 1080, 1920);
        EXPECT_EQ(v.x, c.want.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(v.y, c.want.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(v.width, c.want.width) << c.outW << "x" << c.outH;
        EXPECT_EQ(v.height, c.want.height) << c.outW << "x" << c.outH;
        EXPECT_FLOAT_EQ(v.scale, c.want.scale) << c.outW << "x" << c.outH;
    }
}

TEST(Letterbox, OutputPixelsMapToReferencePointsWithTheOriginBottomLeft) {
    const engine::Viewport v = engine::Letterbox(1920, 1080, 1080, 1920);
    // Output y grows downwards, so its bottom row, 1080, becomes reference y = 0.
    const engine::Vector2 bottomLeft = v.OutputToReference({656, 1080}, 1920);
    EXPECT_NEAR(bottomLeft.x, 0, 1e-3);
    EXPECT_NEAR(bottomLeft.y, 0, 1e-3);
    // The exact width 607.5 divided by 0.5625 is 1080; the rounded width of 608 would overshoot by
    // almost one unit.
    const engine::Vector2 topRight = v.OutputToReference({656 + 607.5f, 0}, 1920);
    EXPECT_NEAR(topRight.x, 1080, 1e-3);
    EXPECT_NEAR(topRight.y, 1920, 1e-3);
    const engine::Vector2 back = v.ReferenceToOutput(v.OutputToReference({700, 300}, 1920), 1920);
    EXPECT_NEAR(back.x, 700, 1e-3);
    EXPECT_NEAR(back.y, 300, 1e-3);
}

}  // namespace
