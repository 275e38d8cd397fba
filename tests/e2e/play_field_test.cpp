// Every level as a player with consent meets it: entered from the level grid with every level
// unlocked, the banner up and the hint showing (and the level's tip, where it has one), its recorded
// solution drawn through the pointer. It must win, and no control, tip or banner may lie within
// FIELD_CLEARANCE reference pixels of anything the player needs: the stars, actors, hazards and
// pre-drawn rails, every point the solution's finger passes, and the hearts' paths and the rocks'
// tracks while the solution plays (those two while they cross the rows of the level's authored
// view; above it they are under the opaque bar, and below it they have left the field).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e/ui_driver.hpp"
#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "src/actors/hearts.hpp"
#include "src/actors/movable_obstacle.hpp"
#include "src/app/boot.hpp"
#include "src/app/solution_player.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/level/play/level_view_fit.hpp"
#include "src/services/game_assets.hpp"
#include "support/scratch_folder.hpp"

namespace {

using engine::Vector2;
using game::LevelController;
using game::LevelFile;
using game::Vector3;

constexpr float CLEARANCE = game::LevelViewFit::FIELD_CLEARANCE;
constexpr float ROUNDING = 0.01f;  // pixels: the camera's arithmetic, not the layout

struct NeededPoint {
    std::string what;
    Vector2 screen;
    bool mustShow = false;  // a piece of the level or the finger's way: on the screen at all times
};

struct UiRect {
    std::string name;
    engine::Rect rect;
};

struct LevelRun {
    int number = 0;
    std::string id;
    std::string outcome = "not played";
    bool won = false;
    std::vector<UiRect> ui;  // what was on screen once the hint (and the tip) showed
    std::vector<NeededPoint> points;
};

// The hearts' and the rocks' screen positions at every fixed step, while they cross the authored
// view's rows.
struct TrackProbe : engine::Component {
    LevelController* level = nullptr;
    const LevelFile* file = nullptr;
    std::vector<NeededPoint>* out = nullptr;  // the run's: it outlives this engine
    std::vector<game::MovableObstacle*> rocks;
    int step = 0;

    void Record(const std::string& what, const engine::GameObject& go) {
        if (!out || !go.activeInHierarchy()) return;
        const Vector3 p = go.transform().position();
        if (std::abs(p.y - file->cameraCenter.y) > file->cameraSize) return;
        const Vector3 s = level->levelCamera->WorldToScreenPoint(p);
        char label[96];
        std::snprintf(label, sizeof label, "%s at step %d (%.2f, %.2f)", what.c_str(), step, p.x, p.y);
        out->push_back({label, {s.x, s.y}});
    }
    void FixedUpdate() override {
        ++step;
        if (level->goodHeart) Record("good heart", level->goodHeart->gameObject());
        if (level->badHeart) Record("bad heart", level->badHeart->gameObject());
        for (size_t r = 0; r < rocks.size(); ++r)
            for (size_t f = 0; f < rocks[r]->fragments.size(); ++f)
                if (engine::GameObject* rock = rocks[r]->fragments[f].get())
                    Record("rock " + std::to_string(r + 1) + "." + std::to_string(f + 1), *rock);
    }
};

// Where the level's pieces and the solution's finger are on the screen, as the level's camera shows them.
std::vector<NeededPoint> StaticPoints(const LevelFile& f, const engine::Camera& cam) {
    std::vector<NeededPoint> out;
    auto add = [&](const std::string& what, Vector3 p) {
        const Vector3 s = cam.WorldToScreenPoint(p);
        char label[96];
        std::snprintf(label, sizeof label, "%s (%.2f, %.2f)", what.c_str(), p.x, p.y);
        out.push_back({label, {s.x, s.y}, true});
    };
    auto box = [&](const std::string& what, const LevelFile::Box& b) {
        const float rad = b.rotation * 3.14159265f / 180, c = std::cos(rad), s = std::sin(rad);
        add(what + " centre", b.center);
        for (const Vector2 k : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
            const float x = k.x * b.size.x / 2, y = k.y * b.size.y / 2;
            add(what + " corner", b.center + Vector3{x * c - y * s, x * s + y * c, 0});
        }
    };
    auto numbered = [](const char* kind, size_t i) {
        return std::string(kind) + " " + std::to_string(i + 1);
    };
    add("source", f.src.position);
    add("receiver", f.dst.position);
    add("good heart", f.goodHeart.position);
    if (f.badCharacter) add("bad character", f.badCharacter->position);
    if (f.badHeart) add("bad heart", f.badHeart->position);
    for (size_t i = 0; i < f.wrongCharacters.size(); ++i)
        add(numbered("wrong character", i), f.wrongCharacters[i].position);
    for (size_t i = 0; i < f.stars.size(); ++i) add(numbered("star", i), f.stars[i]);
    for (size_t i = 0; i < f.hazards.size(); ++i) box(numbered("hazard", i), f.hazards[i]);
    for (size_t i = 0; i < f.obstacles.size(); ++i) box(numbered("obstacle", i), f.obstacles[i]);
    for (size_t i = 0; i < f.noDrawZones.size(); ++i) box(numbered("no-drawing zone", i), f.noDrawZones[i]);
    for (size_t i = 0; i < f.buildings.colliders.size(); ++i)
        box(numbered("building", i), f.buildings.colliders[i]);
    for (size_t i = 0; i < f.roundObstacles.size(); ++i) {
        const auto& c = f.roundObstacles[i];
        add(numbered("bubble", i) + " centre", c.center);
        for (const Vector3 d : {Vector3{1, 0, 0}, Vector3{-1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, -1, 0}})
            add(numbered("bubble", i) + " edge", c.center + d * c.radius);
    }
    for (size_t i = 0; i < f.balls.size(); ++i) add(numbered("ball", i), f.balls[i].position);
    for (size_t i = 0; i < f.planeThrowers.size(); ++i)
        add(numbered("plane thrower", i), f.planeThrowers[i].position);
    for (size_t i = 0; i < f.slimes.size(); ++i) add(numbered("slime", i), f.slimes[i].position);
    for (size_t r = 0; r < f.preDrawnRails.size(); ++r)
        for (size_t i = 0; i < f.preDrawnRails[r].points.size(); ++i)
            add(numbered("rail", r) + " point " + std::to_string(i + 1), f.preDrawnRails[r].points[i]);
    // The finger's whole way, not only the recorded corners.
    for (size_t s = 0; s < f.solution.size(); ++s)
        for (int i = 0; i <= 100; ++i)
            add(numbered("solution stroke", s) + " at " + std::to_string(i) + " %",
                game::PointAlong(f.solution[s].points, i / 100.0f));
    return out;
}

float Distance(Vector2 p, const engine::Rect& r) {
    const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.width)});
    const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.height)});
    return std::sqrt(dx * dx + dy * dy);
}

LevelController* Playing(int number) {
    LevelController* level = game::GameController::CurrentLevel();
    return level && level->levelData && level->levelData->levelNumber == number ? level : nullptr;
}

bool GridShown() {
    for (const auto& e : engine::CollectVisibleUi())
        if (e.name.rfind("Level ", 0) == 0) return true;
    return false;
}

// From the grid, paging towards the level's square, into the level.
bool EnterFromTheGrid(engine::TestHarness& h, int number) {
    const std::string square = "Level " + std::to_string(number);
    for (int page = 0; page < 8 && !uitest::Ready(square); ++page) {
        int shown = 0;
        for (const auto& e : engine::CollectVisibleUi())
            if (e.name.rfind("Level ", 0) == 0) shown = std::max(shown, std::atoi(e.name.c_str() + 6));
        if (!uitest::Click(h, shown > number ? "PreviousLevels" : "NextLevels")) return false;
        h.Frames(20);
    }
    return uitest::Click(h, square) && h.RunUntil([&] { return Playing(number) != nullptr; }, 600);
}

LevelRun PlayFromTheGrid(engine::TestHarness& h, int number) {
    const LevelFile& file = game::LevelCatalogue::Get().FileOf(number);
    LevelRun run;
    run.number = number;
    run.id = file.id;
    if (!EnterFromTheGrid(h, number)) {
        run.outcome = "could not be entered from the grid";
        return run;
    }
    if (!uitest::WaitFor(h, "Hint", 600) || (!file.tip.empty() && !uitest::WaitFor(h, "Tip", 60))) {
        run.outcome = "the hint or the tip did not show";
        return run;
    }
    for (const auto& e : engine::CollectVisibleUi()) run.ui.push_back({e.name, e.rect});
    LevelController* level = Playing(number);
    run.points = StaticPoints(file, *level->levelCamera);

    auto* player =
        level->gameObject().scene().CreateGameObject("Finger")->AddComponent<game::SolutionPlayer>();
    player->strokes = file.solution;
    player->camera = level->levelCamera;
    const engine::Ref<TrackProbe> probe(
        level->gameObject().scene().CreateGameObject("Tracks")->AddComponent<TrackProbe>());
    probe->level = level;
    probe->file = &file;
    probe->out = &run.points;
    for (auto* rock : h.engine().FindObjectsOfType<game::MovableObstacle>()) probe->rocks.push_back(rock);

    const engine::Ref<LevelController> attempt(level);
    using S = LevelController::State;
    h.RunUntil(
        [&] {
            return !attempt ||
                   (attempt->GetState() != S::HEART_LAUNCHED && attempt->GetState() != S::WAITING_FOR_LINE);
        },
        30 * 60);
    const S state = attempt ? attempt->GetState() : S::WAITING_FOR_LINE;
    run.won = attempt && (state == S::RUNNING_WIN_ANIMATION || state == S::LEVEL_PASSED);
    run.outcome = !attempt                       ? "restarted (the heart left the play area)"
                  : run.won                      ? "won"
                  : state == S::WAITING_FOR_LINE ? "no rail drawn"
                  : state == S::HEART_LAUNCHED
                      ? "no outcome after 30 s"
                      : "failed (state " + std::to_string(static_cast<int>(state)) + ")";
    if (probe) probe->out = nullptr;  // the run is handed back by value

    // Back to the grid for the next level: from the win screen, or through the back action.
    if (run.won && uitest::WaitFor(h, "BackToLevelsSelection", 600))
        uitest::Click(h, "BackToLevelsSelection");
    else
        uitest::Click(h, "BackButton");
    h.RunUntil([] { return game::GameController::CurrentLevel() == nullptr && GridShown(); }, 600);
    return run;
}

// One walk through every level, shared by the tests below.
const std::vector<LevelRun>& EveryLevelFromTheGrid() {
    static std::vector<LevelRun> runs;
    static bool done = false;
    if (done) return runs;
    done = true;
    testsupport::ScratchFolder scratch("play_field");
    engine::TestHarness h;
    game::RegisterScenes(h.engine());
    game::BootGame(h.engine());
    if (!uitest::WaitFor(h, "Yes") || !uitest::Click(h, "Yes") || !uitest::WaitFor(h, "GoToLevelSelection"))
        return runs;
    game::GameAssets* assets = game::GameAssets::Find();
    for (const auto& level : game::LevelCatalogue::Get().database().levels)
        assets->playerProgression.UnlockLevel(level);
    if (!uitest::Click(h, "GoToLevelSelection") || !h.RunUntil(GridShown, 600) ||
        !uitest::WaitFor(h, "Banner"))
        return runs;
    for (int n = 1; n <= game::LevelCatalogue::Get().database().count(); ++n)
        runs.push_back(PlayFromTheGrid(h, n));
    return runs;
}

TEST(PlayField, EveryLevelEnteredFromTheGridWinsByItsSolutionDrawnUnderTheHint) {
    const auto& runs = EveryLevelFromTheGrid();
    ASSERT_EQ(runs.size(), game::LevelCatalogue::Get().files().size()) << "the walk stopped before the grid";
    int won = 0;
    for (const LevelRun& r : runs) {
        won += r.won;
        EXPECT_TRUE(r.won) << r.id << ": " << r.outcome;
    }
    std::printf("%d of %zu levels won from the grid with the hint showing\n", won, runs.size());
}

TEST(PlayField, NoControlTipOrBannerLiesNearWhatThePlayerNeeds) {
    const auto& runs = EveryLevelFromTheGrid();
    ASSERT_EQ(runs.size(), game::LevelCatalogue::Get().files().size()) << "the walk stopped before the grid";
    const engine::Rect screen = engine::Rect{0, 0, 1080, 1920};
    std::printf("%-9s %-62s %s\n", "level", "nearest to the top bar's strip", "nearest to the banner");
    for (const LevelRun& r : runs) {
        ASSERT_FALSE(r.ui.empty()) << r.id << ": " << r.outcome;
        struct Nearest {
            float d = 1e9f;
            std::string element, point;
        } top, bottom;  // the elements over the upper and the lower half of the screen
        std::string faults;
        int faulty = 0;
        for (const NeededPoint& p : r.points) {
            EXPECT_TRUE(!p.mustShow || screen.Contains(p.screen))
                << r.id << ": " << p.what << " is off the screen";
            for (const UiRect& u : r.ui) {
                const float d = Distance(p.screen, u.rect);
                Nearest& n = u.rect.center().y > screen.height / 2 ? top : bottom;
                if (d < n.d) n = {d, u.name, p.what};
                if (d < CLEARANCE - ROUNDING && ++faulty <= 6) {
                    char line[200];
                    std::snprintf(line, sizeof line, "\n  %s lies %.1f px from %s", u.name.c_str(), d,
                                  p.what.c_str());
                    faults += line;
                }
            }
        }
        EXPECT_EQ(faulty, 0) << r.id << ": " << faulty << " element-point pairs closer than " << CLEARANCE
                             << " px, among them:" << faults;
        char a[80], b[80];
        std::snprintf(a, sizeof a, "%.1f px %s / %s", top.d, top.element.c_str(), top.point.c_str());
        std::snprintf(b, sizeof b, "%.1f px %s / %s", bottom.d, bottom.element.c_str(), bottom.point.c_str());
        std::printf("%-9s %-62s %s\n", r.id.c_str(), a, b);
    }
}

}  // namespace
