#pragma once
// A gameplay host scene reduced to what drawing needs: an orthographic level camera (10 units
// tall, centred on the origin) and the drawing controller from its set-up function, driven
// frame by frame through the input queue as a player would.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/render/camera.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/drawing/rail_object.hpp"

namespace drawing_test {

constexpr int HOST_SCENE = 5;
constexpr float TIME_TO_LINE_OUT = 1.0f;

class DrawingScene : public ::testing::Test {
protected:
    // Tests may change `setup` before calling Load.
    void Load() {
        h.engine().catalogue().Register(HOST_SCENE, "Host", [this](engine::Scene& s) {
            auto* camGo = s.CreateGameObject("LevelCamera");
            camGo->transform().localPosition = {0, 0, -10};
            cam = camGo->AddComponent<engine::Camera>();
            draw = game::CreateDrawController(s, setup);
            BuildExtras(s);
        });
        scene = &h.engine().LoadSceneImmediately(HOST_SCENE);
        draw->Init(cam, TIME_TO_LINE_OUT);
        draw->EnableDraw();
        h.Frame();
    }
    virtual void BuildExtras(engine::Scene&) {}

    engine::Vector2 Screen(game::Vector3 world) const {
        const engine::Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Presses at the first point, moves through the rest one frame each, releases at the last.
    void Stroke(std::initializer_list<game::Vector3> points, bool release = true) {
        auto it = points.begin();
        h.PointerDown(Screen(*it));
        h.Frame();
        for (++it; it != points.end(); ++it) {
            h.PointerMove(Screen(*it));
            h.Frame();
        }
        if (release) Release(*(points.end() - 1));
    }
    void Release(game::Vector3 at) {
        h.PointerUp(Screen(at));
        h.Frame();
    }
    int ActivePoolRails() const {
        int n = 0;
        for (game::RailObject* r : draw->railsObjects) n += r->gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    engine::TestHarness h;
    game::DrawSetup setup{.withArt = false};
    engine::Scene* scene = nullptr;
    engine::Camera* cam = nullptr;
    game::Draw* draw = nullptr;
};

}  // namespace drawing_test
