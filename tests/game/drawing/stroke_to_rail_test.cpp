// A stroke drawn through the input queue over several frames ends as a rail that is drawn on
// screen and that a falling body lands on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/circle_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/render_system.hpp"
#include "tests/game/drawing/drawing_scene.hpp"

using namespace game;
using drawing_test::DrawingScene;

namespace {

// Both sizes scale together, so PixelAtWorld can use the one factor of 48 for x and y.
constexpr int W = 270, H = 480;  // a quarter of the reference screen: 48 pixels per world unit

class StrokeToRailTest : public DrawingScene {
protected:
    void SetUp() override {
        engine::RenderConfig rc;
        rc.headless = true;
        rc.width = W;
        rc.height = H;
        render = h.engine().AddSystem(std::make_unique<engine::RenderSystem>(h.engine(), rc));
        Load();
        // With a black background a red value of 0 means nothing was drawn at that pixel, which
        // both zero checks in the test rely on.
        cam->backgroundColor = {0, 0, 0, 1};
    }
    // The ball starts at height 3 and x 0.3, over the span from -2 to 2 that the test strokes, so
    // its fall ends on the rail.
    void BuildExtras(engine::Scene& s) override {
        auto* go = s.CreateGameObject("Ball");
        go->transform().localPosition = {0.3f, 3, 0};
        body = go->AddComponent<engine::Rigidbody>();
        go->AddComponent<engine::CircleCollider>()->SetRadius(0.25f);
    }
    // Takes a new capture per call, so it sees the current frame. The world origin is mid-screen
    // and y grows upwards while rows count downwards, hence the minus: (-0.5, -0.12) gives column
    // 135 - 24 = 111 and row 240 + 5.76, cut to 245. The point must lie on screen, within about
    // 2.8 units sideways and 5 up or down, or the index leaves the capture.
    engine::Color32 PixelAtWorld(float x, float y) {
        std::vector<engine::Color32> pixels;
        int w = 0, hgt = 0;
        EXPECT_TRUE(render->Capture(pixels, w, hgt));
        const int px = static_cast<int>(W / 2 + x * 48), py = static_cast<int>(H / 2 - y * 48);
        return pixels[static_cast<size_t>(py) * w + px];
    }

    engine::RenderSystem* render = nullptr;
    engine::Rigidbody* body = nullptr;
};

}  // namespace

TEST_F(StrokeToRailTest, DrawnRailIsVisibleAndCatchesAFallingBody) {
    EXPECT_EQ(0, PixelAtWorld(0, 0).r) << "nothing drawn yet";
    Stroke({{-2, 0, 0}, {-1, -0.1f, 0}, {0, -0.15f, 0}, {1, -0.1f, 0}, {2, 0, 0}});
    RailObject* rail = draw->railsObjects[0];
    ASSERT_EQ(RailObject::State::DRAWN, rail->state);
    ASSERT_TRUE(rail->gameObject().activeSelf());
    EXPECT_EQ("Rail", rail->gameObject().tag);
    EXPECT_FALSE(rail->meshCollider->outline().empty()) << "the ribbon is the collider";

    const engine::Color32 onRail = PixelAtWorld(-0.5f, -0.12f);
    EXPECT_GT(onRail.r, 100) << "the rail shows where it was drawn";
    EXPECT_EQ(0, PixelAtWorld(-0.5f, 1).r);

    h.Seconds(2.5f);
    const Vector3 p = body->position();
    // Lowest stroke height plus the rail's width plus the ball's radius of 0.25 gives the resting
    // centre.
    EXPECT_NEAR(-0.15f + setup.width + 0.25f, p.y, 0.08f) << "resting on the rail";
    EXPECT_LT(body->velocity().Magnitude(), 0.5f);

    // The position in p is a copy taken at rest, so the drop after this call can be measured
    // against it.
    rail->DisableLine();
    EXPECT_FALSE(rail->meshCollider->enabled());
    h.Seconds(0.5f);
    EXPECT_LT(body->position().y, p.y - 0.3f) << "falls through once the rail is gone";
}
