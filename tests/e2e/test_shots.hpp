#pragma once
// Pictures of a flow test's steps for a person to look at: with HEARTRAIL_TEST_SHOTS=DIR the test's
// engine gets a headless renderer (half the reference size) and each Take writes DIR/<name>.png;
// without it nothing is drawn and Take does nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/test_harness.hpp"
#include "engine/render/render_system.hpp"

namespace uitest {

class TestShots {
public:
    // Call before the game boots, so the renderer exists when its scenes load.
    explicit TestShots(engine::TestHarness& h) : h_(h) {
        const char* dir = std::getenv("HEARTRAIL_TEST_SHOTS");
        if (!dir) return;
        dir_ = dir;
        engine::RenderConfig config;
        config.headless = true;
        config.width = 540;
        config.height = 960;
        h.engine().AddSystem(std::make_unique<engine::RenderSystem>(h.engine(), config));
    }

    void Take(const std::string& name) {
        if (dir_.empty()) return;
        auto* render = h_.engine().GetSystem<engine::RenderSystem>();
        ASSERT_TRUE(render && render->SaveScreenshot(dir_ + "/" + name + ".png")) << name;
    }

private:
    engine::TestHarness& h_;
    std::string dir_;
};

}  // namespace uitest
