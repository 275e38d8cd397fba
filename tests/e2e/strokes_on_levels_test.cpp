// Strokes drawn on the shipped levels through the input queue, as a player draws them: fast flicks
// across every no-drawing zone, and careless strokes that must never abort or hang the game. After
// each one, no gathered point, smoothed point or collider edge of any rail lies in a zone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/mesh.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/render/camera.hpp"
#include "src/app/boot.hpp"
#include "src/common/singleton.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/draw_utils.hpp"
#include "src/drawing/rail_object.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/time/time_manager.hpp"
#include "support/scratch_folder.hpp"

namespace {

using engine::Vector2;
using game::Vector3;

// A zone in its own frame: points are tested against the box shrunk by `inset`.
struct ZoneFrame {
    Vector3 center;
    float cosA, sinA, hx, hy;

    explicit ZoneFrame(const game::LevelFile::Box& b)
        : center(b.center),
          cosA(std::cos(b.rotation * 3.14159265f / 180)),
          sinA(std::sin(b.rotation * 3.14159265f / 180)),
          hx(b.size.x / 2),
          hy(b.size.y / 2) {}
    Vector2 Local(Vector3 p) const {
        const float dx = p.x - center.x, dy = p.y - center.y;
        return {cosA * dx + sinA * dy, -sinA * dx + cosA * dy};
    }
    Vector3 World(float lx, float ly) const {
        return {center.x + cosA * lx - sinA * ly, center.y + sinA * lx + cosA * ly, 0};
    }
    bool Contains(Vector3 p, float inset) const {
        const Vector2 l = Local(p);
        return std::fabs(l.x) < hx - inset && std::fabs(l.y) < hy - inset;
    }
    // Liang-Barsky clipping of the segment against the inset box.
    bool SegmentEnters(Vector3 a, Vector3 b, float inset) const {
        const float ex = hx - inset, ey = hy - inset;
        if (ex <= 0 || ey <= 0) return false;
        const Vector2 p = Local(a), q = Local(b);
        const float d[2] = {q.x - p.x, q.y - p.y}, o[2] = {p.x, p.y}, e[2] = {ex, ey};
        float t0 = 0, t1 = 1;
        for (int k = 0; k < 2; ++k) {
            for (float s : {-1.0f, 1.0f}) {
                const float num = e[k] - s * o[k], den = s * d[k];
                if (den == 0) {
                    if (num <= 0) return false;
                } else if (den > 0) {
                    t1 = std::min(t1, num / den);
                } else {
                    t0 = std::max(t0, num / den);
                }
            }
        }
        return t0 < t1;
    }
};

class StrokesOnLevels : public testsupport::ScratchFolderTest {
protected:
    void TearDown() override { h.reset(); }

    void Boot(int levelNumber) {
        h.reset();  // one engine at a time
        h = std::make_unique<engine::TestHarness>();
        game::RegisterScenes(h->engine());
        ASSERT_TRUE(game::BootLevel(h->engine(), levelNumber));
        ASSERT_TRUE(h->RunUntil([] { return Level() != nullptr; }, 600));
        // Past the time manager's start-up pause, which would undo a time scale set before its end.
        h->Frames(game::TimeManager::STARTUP_PAUSED_FRAMES);
        draw = game::Singleton<game::Draw>::instance();
        ASSERT_NE(draw, nullptr);
        for (const auto& b : game::LevelCatalogue::Get().FileOf(levelNumber).noDrawZones)
            zones.emplace_back(b);
    }
    static game::LevelController* Level() {
        auto* gc = game::Singleton<game::GameController>::instance();
        return gc ? gc->GetCurrentLevelController() : nullptr;
    }
    Vector2 Screen(Vector3 world) const {
        const engine::Vector3 s = Level()->levelCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Press at the first point, one point per frame, release at the last.
    void Draw(const std::vector<Vector3>& points) {
        h->PointerDown(Screen(points.front()));
        h->Frame();
        for (size_t i = 1; i < points.size(); ++i) {
            h->PointerMove(Screen(points[i]));
            h->Frame();
        }
        h->PointerUp(Screen(points.back()));
        h->Frame();
    }

    // What no stroke may leave behind, checked on every pooled rail that shows.
    void ExpectNoInkInZones(const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(draw->touching) << "released";
        for (game::RailObject* rail : draw->railsObjects) {
            ASSERT_LE(rail->points.size(), game::DrawUtils::MAX_STROKE_POINTS);
            if (!rail->gameObject().activeSelf()) continue;
            for (const Vector3& p : rail->points) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            for (const ZoneFrame& z : zones) {
                for (const Vector3& p : rail->points)
                    ASSERT_FALSE(z.Contains(p, 1e-4f)) << "point " << p.x << ", " << p.y;
                for (const Vector3& p : rail->smoothedPoints)
                    ASSERT_FALSE(z.Contains(p, 1e-4f)) << "smoothed " << p.x << ", " << p.y;
                // The collider is the ribbon's outline, which lies `width` from the centre line.
                const std::vector<Vector3>& v = rail->mesh->vertices;
                const float inset = rail->width + 0.005f;
                for (size_t i = 0; i + 2 < v.size(); ++i)
                    ASSERT_FALSE(z.SegmentEnters(v[i], v[i + 2], inset))
                        << "edge at " << v[i].x << ", " << v[i].y;
                if (v.size() >= 2) {
                    ASSERT_FALSE(z.SegmentEnters(v[0], v[1], inset));
                    ASSERT_FALSE(z.SegmentEnters(v[v.size() - 2], v.back(), inset));
                }
            }
        }
    }

    std::unique_ptr<engine::TestHarness> h;
    game::Draw* draw = nullptr;
    std::vector<ZoneFrame> zones;
};

// Every level with a zone, flicked across each zone at 10 to 1,000 units/s and five angles. The
// game clock is stopped so that the thrown heart cannot end the level between flicks: drawing
// reads input and casts rays, and needs no physics step.
TEST_F(StrokesOnLevels, FlicksNeverLeaveInkInAZone) {
    const float speeds[] = {10, 40, 96, 250, 1000};  // units per second; 96 jumps level 8's band
    const float angles[] = {90, 60, 30, 120, 150};   // degrees from the zone's long axis
    int levelsWithZones = 0;
    for (int n = 1; n <= game::LevelCatalogue::Get().database().count(); ++n) {
        if (game::LevelCatalogue::Get().FileOf(n).noDrawZones.empty()) continue;
        ++levelsWithZones;
        zones.clear();
        Boot(n);
        engine::Time::SetTimeScale(0);
        int railsBuilt = 0;
        engine::Connection built = game::RailObject::OnLineDrawn().Add([&] { ++railsBuilt; });
        for (size_t zi = 0; zi < zones.size(); ++zi) {
            const ZoneFrame z = zones[zi];
            for (float angle : angles) {
                const float a = angle * 3.14159265f / 180;
                const Vector3 dir = z.World(std::cos(a), std::sin(a)) - z.center;
                const float reach = std::hypot(z.hx, z.hy) + 0.6f;
                for (float speed : speeds) {
                    const float step = speed * engine::TestHarness::FRAME_STEP;
                    std::vector<Vector3> points;
                    for (float s = -reach; s < reach; s += step) points.push_back(z.center + dir * s);
                    points.push_back(z.center + dir * reach);
                    Draw(points);
                    ExpectNoInkInZones("level " + std::to_string(n) + " zone " + std::to_string(zi) + " at " +
                                       std::to_string(static_cast<int>(angle)) + " deg, " +
                                       std::to_string(static_cast<int>(speed)) + " u/s");
                }
            }
        }
        EXPECT_GT(railsBuilt, 0) << "level " << n << ": the flicks drew nothing, so they proved nothing";
        engine::Time::SetTimeScale(1);
    }
    EXPECT_GT(levelsWithZones, 0);
}

// Strokes a careless player makes, each on a fresh level 8 (a band across the screen at
// y -0.5 … 0.3) with the game running on afterwards.
TEST_F(StrokesOnLevels, CarelessStrokesNeitherAbortNorHang) {
    auto line = [](Vector3 a, Vector3 b, int frames) {
        std::vector<Vector3> pts;
        for (int i = 0; i <= frames; ++i) pts.push_back(a + (b - a) * (static_cast<float>(i) / frames));
        return pts;
    };
    auto join = [](std::vector<Vector3> a, const std::vector<Vector3>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<Vector3> scribble;
    for (int i = 0; i < 240; ++i)
        scribble.push_back({(i % 2 ? 2.2f : -2.2f) + 0.01f * i, 1.0f + 0.012f * i + (i % 3) * 0.2f, 0});
    struct Case {
        const char* name;
        std::vector<Vector3> points;
    };
    const Case cases[] = {
        {"a dot", {{1, 2, 0}}},
        {"a zig-zag scribble", scribble},
        {"a stroke doubling back on itself",
         join(line({-2, 2, 0}, {2, 2, 0}, 30), line({2, 2, 0}, {-2, 2.001f, 0}, 30))},
        {"off the screen and back",
         join(join(line({0, 2, 0}, {9, 2, 0}, 10), line({9, 2, 0}, {400, -300, 0}, 5)),
              line({400, -300, 0}, {1, 3, 0}, 5))},
        {"from a free area dragged through the zone", line({1.5f, 2.5f, 0}, {-1, -2.5f, 0}, 50)},
    };
    for (const Case& c : cases) {
        zones.clear();
        Boot(8);
        Draw(c.points);
        ExpectNoInkInZones(c.name);
        h->Seconds(3);  // the thrown heart plays on; a failure restarts the level
        ASSERT_NE(Level(), nullptr) << c.name;
        ExpectNoInkInZones(std::string(c.name) + ", later");
    }
}

}  // namespace
