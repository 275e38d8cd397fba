#pragma once
// A headless engine with a small software render target (270 × 480, a quarter of the reference
// screen) and one orthographic camera of size 5 at z = -10, so one world unit is 48 pixels and the
// world origin is at pixel (135, 240).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"

namespace rendertest {

constexpr int W = 270, H = 480;
constexpr float PX_PER_UNIT = 48.0f;
constexpr engine::Color BG{0, 0, 0, 1};

struct Picture {
    std::vector<engine::Color32> pixels;
    int width = 0, height = 0;
    engine::Color32 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Output pixel of a world point seen by the fixture's camera.
    engine::Color32 atWorld(float wx, float wy) const {
        return at(static_cast<int>(W / 2 + wx * PX_PER_UNIT), static_cast<int>(H / 2 - wy * PX_PER_UNIT));
    }
};

inline bool Near(engine::Color32 c, int r, int g, int b, int tolerance = 8) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(c.r, r) <= tolerance && d(c.g, g) <= tolerance && d(c.b, b) <= tolerance;
}

struct Fixture {
    engine::TestHarness harness;
    engine::RenderSystem* render = nullptr;
    engine::Camera* camera = nullptr;

    explicit Fixture(int width = W, int height = H) {
        engine::RenderConfig rc;
        rc.headless = true;
        rc.width = width;
        rc.height = height;
        render = harness.engine().AddSystem(std::make_unique<engine::RenderSystem>(harness.engine(), rc));
        auto* go = engine::CreateGameObject("camera");
        go->transform().localPosition = {0, 0, -10};
        camera = go->AddComponent<engine::Camera>();
        camera->backgroundColor = BG;
    }

    // Set HEARTRAIL_TEST_SHOTS to a folder to keep every captured frame as a PNG to look at.
    Picture Frame() {
        harness.Frame();
        Picture p;
        render->Capture(p.pixels, p.width, p.height);
        if (const char* dir = std::getenv("HEARTRAIL_TEST_SHOTS"); dir && *dir) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "frame";
            for (char& c : name)
                if (c == '/') c = '_';
            render->SaveScreenshot(std::string(dir) + "/" + name + "." + std::to_string(shots++) + ".png");
        }
        return p;
    }
    int shots = 0;
};

}  // namespace rendertest
