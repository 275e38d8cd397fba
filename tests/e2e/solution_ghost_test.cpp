// The hint's ghost of the solution on every shipped level: each dot (and each dot of the throw's
// aim) stands out from what it covers, and strokes drawn by hand after its dots, as it places
// them, win.
#include "src/level/play/solution_ghost.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "src/actors/throw_aim.hpp"
#include "src/app/boot.hpp"
#include "src/app/level_start.hpp"
#include "src/app/level_validation.hpp"
#include "src/app/solution_player.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"
#include "support/hand_drawn.hpp"
#include "support/scratch_folder.hpp"

namespace {

using game::LevelFile;
using game::SolutionGhost;
using game::Vector3;

// Relative luminance of an sRGB pixel, and the contrast ratio of two luminances.
float Luminance(engine::Color32 c) {
    // Undoes the sRGB curve before weighing the channels: a straight line up to 0.04045, a power
    // above it. The three weights add up to 1, so black gives 0 and white gives 1.
    auto lin = [](uint8_t v) {
        const float s = static_cast<float>(v) / 255;
        return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
// The order of the arguments does not matter. The 0.05 keeps the divisor above zero: two equal
// luminances give 1, black against white gives 1.05 / 0.05 = 21.
float Contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// Pixels lie row by row from the top, so (x, y) is at y * width + x.
struct Frame {
    std::vector<engine::Color32> pixels;
    int width = 0, height = 0;
};

// A dot reads when one of its two tones stands out from the pixels that tone covers: the rim
// (the outer ring of the dot) or the core. Each tone's mean luminance with the ghost against the
// mean of the same pixels without it.
struct DotContrast {
    // Stays 0 with an empty tone when no pixel of the dot was sampled. A real contrast is at least
    // 1, so 0 cannot be mistaken for a measurement, and it fails the minimum.
    float value = 0;
    const char* tone = "";
};
// Centre and radius are in pixels, with cy counted down from the top row. Both frames must have
// the same size, because one index, bounded by the first frame, reads both.
DotContrast Measure(const Frame& with, const Frame& without, float cx, float cy, float radius) {
    double coreWith = 0, coreWithout = 0, rimWith = 0, rimWithout = 0;
    int core = 0, rim = 0;
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y)
        for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
            // A dot cut by the picture's edge is judged by its visible part.
            if (x < 0 || y < 0 || x >= with.width || y >= with.height) continue;
            // Distance from the pixel's centre to the dot's centre, as a fraction of the radius.
            // With a radius of 10 pixels, the core reaches out to 5.5 and the rim lies between 6.6
            // and 8.6. Pixels between the two bands or beyond the rim count for neither, so
            // blended edges do not blur the means.
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) / radius;
            const size_t i = static_cast<size_t>(y) * with.width + x;
            if (d < 0.55f) {
                coreWith += Luminance(with.pixels[i]), coreWithout += Luminance(without.pixels[i]), ++core;
            } else if (d > 0.66f && d < 0.86f) {
                rimWith += Luminance(with.pixels[i]), rimWithout += Luminance(without.pixels[i]), ++rim;
            }
        }
    DotContrast out;
    // Each division is guarded, as a very small or mostly hidden dot may have no pixel in one of
    // the bands. The better tone wins, and the core keeps a tie.
    if (core) out = {Contrast(float(coreWith / core), float(coreWithout / core)), "core"};
    if (rim) {
        const float c = Contrast(float(rimWith / rim), float(rimWithout / rim));
        if (c > out.value) out = {c, "rim"};
    }
    return out;
}

class SolutionGhostTest : public testsupport::ScratchFolderTest {};

TEST_F(SolutionGhostTest, EveryDotStandsOutThreeToOneFromWhatItCovers) {
    constexpr float MIN_CONTRAST = 3.0f;
    const auto& catalogue = game::LevelCatalogue::Get();
    std::printf("level  hint dots, worst (contrast, tone, where)  aim dots, worst\n");
    for (int n = 1; n <= catalogue.database().count(); ++n) {
        const LevelFile& f = catalogue.FileOf(n);
        engine::TestHarness h;
        engine::DataFolder::SetPath(dir.string());
        engine::RenderConfig config;
        config.headless = true;
        config.width = 1080;
        config.height = 1920;
        auto* render = h.engine().AddSystem(std::make_unique<engine::RenderSystem>(h.engine(), config));
        game::RegisterScenes(h.engine());
        // BootLevel comes first, then frames run until the level starts; a null level ends the
        // whole test here, not just this round.
        ASSERT_TRUE(game::BootLevel(h.engine(), n));
        game::LevelController* level = game::RunUntilLevelStarts(h);
        ASSERT_NE(level, nullptr) << f.id;
        SolutionGhost* ghost = SolutionGhost::Create(level->gameObject().scene(), f.solution);
        h.Frames(20);  // the level as the player sees it once the hint is watched
        // What lies under the HUD is the layout's business: the field alone, with the ghost's dots
        // and without, in the same state.
        for (engine::Canvas* canvas : h.engine().FindObjectsOfType<engine::Canvas>())
            canvas->SetEnabled(false);
        // The moving marker could lie over a dot and be measured in its place.
        ghost->marker->SetEnabled(false);
        // The hint's dots over the level with its aim, and the aim's dots over the bare level.
        std::vector<engine::SpriteRenderer*> ghostDots, aimDots, aimArrows;
        for (auto& stroke : ghost->strokes)
            for (auto& dot : stroke.dots) ghostDots.push_back(dot.get());
        for (game::ThrowAim* aim : h.engine().FindObjectsOfType<game::ThrowAim>()) {
            // Inactive aim dots are not drawn, so they would show no contrast at all. The arrows
            // are gathered just to be hidden later and are not measured.
            for (auto& dot : aim->dots)
                if (dot->gameObject().activeSelf()) aimDots.push_back(dot.get());
            aimArrows.push_back(aim->arrow.get());
        }
        // Three pictures of the same moment, peeled layer by layer: everything, then without the
        // hint's dots, then without the aim. No frame is stepped between them, so two neighbouring
        // pictures differ by the sprites switched off and not by movement.
        Frame all, aimOnly, bare;
        ASSERT_TRUE(render->Capture(all.pixels, all.width, all.height));
        for (auto* dot : ghostDots) dot->SetEnabled(false);
        ASSERT_TRUE(render->Capture(aimOnly.pixels, aimOnly.width, aimOnly.height));
        for (auto* dot : aimDots) dot->SetEnabled(false);
        for (auto* arrow : aimArrows) arrow->SetEnabled(false);
        ASSERT_TRUE(render->Capture(bare.pixels, bare.width, bare.height));

        const engine::Camera* cam = level->levelCamera;
        ASSERT_NE(cam, nullptr);
        auto worstOf = [&](const std::vector<engine::SpriteRenderer*>& dots, const Frame& with,
                           const Frame& without, const char* what) {
            // Starts above any possible contrast so that the first measured dot replaces it. With
            // no dot in view the report line stays empty.
            DotContrast worst{1e9f, ""};
            char line[80] = "";
            for (engine::SpriteRenderer* dot : dots) {
                const Vector3 p = dot->transform().position();
                const Vector3 s = cam->WorldToScreenPoint(p);
                // Projects a second point half a sprite width to the right; the distance in x is
                // the radius in pixels at the camera's present zoom.
                const float radius = cam->WorldToScreenPoint(p + Vector3{dot->size.x / 2, 0, 0}).x - s.x;
                // Screen y grows upwards while the picture's rows run downwards: in a picture 1920
                // high, a y of 1500 is row 420.
                const float cy = static_cast<float>(with.height) - s.y;  // rows from the top
                // A dot whose centre is outside the picture is skipped and cannot fail the test.
                if (s.x < 0 || s.x >= static_cast<float>(with.width) || cy < 0 ||
                    cy >= static_cast<float>(with.height))
                    continue;
                const DotContrast c = Measure(with, without, s.x, cy, radius);
                if (c.value < worst.value) {
                    worst = c;
                    std::snprintf(line, sizeof line, "%5.2f %-4s (%5.2f, %5.2f)", c.value, c.tone, p.x, p.y);
                }
                // Does not stop at the first weak dot, so one run names them all.
                EXPECT_GE(c.value, MIN_CONTRAST) << f.id << ": the " << what << " dot at (" << p.x << ", "
                                                 << p.y << ") stands out only " << c.value;
            }
            return std::string(line);
        };
        // Without this, a ghost that has no dots would pass unmeasured. A level without aim dots
        // is accepted.
        EXPECT_FALSE(ghostDots.empty()) << f.id;
        const std::string hint = worstOf(ghostDots, all, aimOnly, "hint's");
        const std::string aim = worstOf(aimDots, aimOnly, bare, "aim's");
        std::printf("%5d %5zu  %-27s %5zu  %s\n", n, ghostDots.size(), hint.c_str(), aimDots.size(),
                    aim.c_str());
    }
}

// The ghost's dots of level N as it places them in the level, stroke by stroke, with the recorded
// timing.
std::vector<LevelFile::Stroke> GhostStrokes(int n) {
    // Filled through the callback while the level exists. Positions are copied by value, so the
    // result does not depend on the ghost or its scene afterwards. It stays empty if the callback
    // never runs, which the caller checks.
    std::vector<LevelFile::Stroke> strokes;
    game::RunLevel(n, {}, 0.1f, [&](game::LevelController& level) {
        SolutionGhost* ghost =
            SolutionGhost::Create(level.gameObject().scene(), game::LevelCatalogue::Get().FileOf(n).solution);
        for (const SolutionGhost::Stroke& s : ghost->strokes) {
            LevelFile::Stroke copy;
            copy.startTime = s.startTime;
            copy.duration = s.duration;
            for (auto& dot : s.dots) copy.points.push_back(dot->transform().position());
            strokes.push_back(std::move(copy));
        }
    });
    return strokes;
}

// The marker is the recorded finger: on the first level drawn in two strokes, where it is (and
// whether it draws) at moments around and inside both strokes.
TEST(SolutionGhostMarker, DrawsTheStrokesAtTheirRecordedTiming) {
    const auto& catalogue = game::LevelCatalogue::Get();
    // Ends at count + 1 when no level has two strokes; the check below then stops the test before
    // solution[1] is read.
    int n = 1;
    while (n <= catalogue.database().count() && catalogue.FileOf(n).solution.size() < 2) ++n;
    ASSERT_LE(n, catalogue.database().count()) << "no level is drawn in two strokes";
    const std::vector<LevelFile::Stroke>& solution = catalogue.FileOf(n).solution;
    const LevelFile::Stroke &a = solution[0], &b = solution[1];
    // The "between the two" case needs a real gap between the strokes.
    ASSERT_GT(b.startTime, a.startTime + a.duration) << "strokes one after the other";
    struct Case {
        const char* when;
        float seconds;
        Vector3 expected;
        bool drawing;
    };
    // With a first stroke from 1 s to 3 s and a second from 5 s to 7 s, the moments are 0.5, 1.5,
    // 4, 6 and 7.1 s. Between strokes the finger already waits, not drawing, at the start of the
    // next one.
    const Case cases[] = {
        {"before the first", a.startTime / 2, a.points.front(), false},
        {"a quarter into the first", a.startTime + a.duration / 4, game::PointAlong(a.points, 0.25f), true},
        {"between the two", (a.startTime + a.duration + b.startTime) / 2, b.points.front(), false},
        {"half into the second", b.startTime + b.duration / 2, game::PointAlong(b.points, 0.5f), true},
        {"after the last", b.startTime + b.duration + 0.1f, b.points.back(), false},
    };
    game::RunLevel(n, {}, 0.1f, [&](game::LevelController& level) {
        SolutionGhost* ghost = SolutionGhost::Create(level.gameObject().scene(), solution);
        // One round lasts until the end of the last stroke plus the rest.
        EXPECT_FLOAT_EQ(ghost->RoundSeconds(), b.startTime + b.duration + SolutionGhost::REST_SECONDS);
        for (const Case& c : cases) {
            bool drawing = false;
            const Vector3 at = ghost->FingerAt(c.seconds, &drawing);
            EXPECT_LT(Vector3::Distance(at, c.expected), 0.02f) << c.when;
            EXPECT_EQ(drawing, c.drawing) << c.when;
        }
    });
}

TEST(SolutionGhostByHand, HandDrawnCopiesOfTheDotsWinNineInTen) {
    // 24 copies in all, and 0.9 * 24 = 21.6, so a level needs at least 22 wins.
    constexpr int NOISY = 16, SHIFTED = 8;
    constexpr float SHIFT = 0.2f, MIN_WON = 0.9f;
    const auto& catalogue = game::LevelCatalogue::Get();
    std::printf("level  won of %d hand-drawn copies of the ghost\n", NOISY + SHIFTED);
    for (int n = 1; n <= catalogue.database().count(); ++n) {
        const std::vector<LevelFile::Stroke> ghost = GhostStrokes(n);
        ASSERT_FALSE(ghost.empty()) << n;
        // Seeded by level number alone, so a level's noise does not depend on the levels run
        // before it. The generator is shared by the noisy copies of one level, which therefore
        // continue one sequence.
        std::mt19937 rng(20270103u + static_cast<unsigned>(n));
        int won = 0;
        std::string lost;
        for (int copy = 0; copy < NOISY + SHIFTED; ++copy) {
            // Spreads the shifted copies over eight directions 45 degrees apart: copy 16 moves by
            // (0.2, 0), copy 18 by (0, 0.2). For the noisy copies the angle is negative and not
            // used.
            const float a = static_cast<float>(copy - NOISY) * 3.14159265f / 4;
            const auto strokes =
                copy < NOISY
                    ? testsupport::AsDrawn(ghost, &rng, {})
                    : testsupport::AsDrawn(ghost, nullptr, {SHIFT * std::cos(a), SHIFT * std::sin(a), 0});
            const auto r = game::RunLevel(n, strokes);
            won += r.won;
            if (!r.won) lost += " copy " + std::to_string(copy) + " (" + r.outcome + ")";
        }
        std::printf("%5d  %2d (%.0f %%)%s\n", n, won, 100.0f * won / (NOISY + SHIFTED), lost.c_str());
        // A level below the limit is reported with the outcome of each lost copy, and the loop
        // goes on to the next level.
        EXPECT_GE(won, MIN_WON * (NOISY + SHIFTED)) << catalogue.FileOf(n).id << " lost:" << lost;
    }
}

}  // namespace
