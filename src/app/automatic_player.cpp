/*
 * Estimates how hard levels are by throwing random strokes at them and counting wins.
 * PlayAutomatically derives the playable field from the level file, boots the level once and plays
 * one generated stroke per attempt. Each attempt runs frame by frame until the level reports an
 * outcome or nothing more can be expected of it. The totals then feed the checks that compare
 * neighbouring levels and the printed table. A stroke depends only on the field, the seed and the
 * attempt's index, so a single attempt can be drawn again without those before it.
 */
#include "src/app/automatic_player.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/data_folder.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/app/boot.hpp"
#include "src/app/level_result_watcher.hpp"
#include "src/app/level_start.hpp"
#include "src/app/scratch_data_folder.hpp"
#include "src/app/solution_player.hpp"
#include "src/common/singleton.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"

namespace game {

namespace {

constexpr float FIELD_MARGIN = 0.2f;
constexpr float MIN_STROKE_LENGTH = 0.8f;
constexpr float NOTHING_THROWN_GRACE = 0.3f;  // s after the stroke: a rail is built by then
constexpr float AT_REST_SPEED = 0.05f;
constexpr int AT_REST_FRAMES = 60;

// mt19937 and seed_seq give the same numbers in every standard library, its distributions do not: uniform
// numbers are made here so that every standard library draws the same strokes.
float Unit(std::mt19937& rng) {
    // Keeps the top 24 bits, which a float holds exactly, and scales them by 2 to the power of
    // -24. The largest result is 16777215/16777216, so 1 is never returned.
    return static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f);
}
float Between(std::mt19937& rng, float low, float high) {
    return low + (high - low) * Unit(rng);
}

Vector3 PointIn(const PlayField& f, std::mt19937& rng) {
    // Braces fix the order of evaluation: x is drawn before y. As plain function arguments the
    // order would be up to the compiler, and the strokes could differ.
    return {Between(rng, f.left, f.right), Between(rng, f.bottom, f.top), 0};
}

}  // namespace

// The part of the level that is both within its limits and in view of a 9:16 upright camera, less
// the margin. A cameraSize of 8 sees 8 units up and down and 4.5 to each side; with a leftLimit of
// -4 and the camera at x 0, left is max(-4, -4.5) + 0.2 = -3.8.
PlayField PlayFieldOf(const LevelFile& file) {
    const float halfHeight = file.cameraSize, halfWidth = file.cameraSize * 9 / 16;
    PlayField f;
    f.left = std::max(file.leftLimit, file.cameraCenter.x - halfWidth) + FIELD_MARGIN;
    f.right = std::min(file.rightLimit, file.cameraCenter.x + halfWidth) - FIELD_MARGIN;
    f.bottom = std::max(file.bottomLimit, file.cameraCenter.y - halfHeight) + FIELD_MARGIN;
    f.top = std::min(file.topLimit, file.cameraCenter.y + halfHeight) - FIELD_MARGIN;
    return f;
}

LevelFile::Stroke AutomaticStroke(const PlayField& field, uint32_t seed, int index) {
    // A fresh generator per index keeps a stroke independent of how many were drawn before it.
    // Within a stroke the order of draws is part of the result: moving, adding or dropping one
    // changes the strokes that a seed gives.
    std::seed_seq seq{seed, static_cast<uint32_t>(index)};
    std::mt19937 rng(seq);
    LevelFile::Stroke s;
    Vector3 from = PointIn(field, rng), to = PointIn(field, rng);
    // Redraws only the end point, at most eight times; after that a short stroke is accepted.
    for (int retry = 0; retry < 8 && Vector3::Distance(from, to) < MIN_STROKE_LENGTH; ++retry)
        to = PointIn(field, rng);
    const bool bent = Unit(rng) < 0.5f;
    // Drawn for straight strokes too, so that the timing draws below come at the same place in the
    // sequence either way.
    const Vector3 bend = PointIn(field, rng);
    s.points = bent ? std::vector<Vector3>{from, bend, to} : std::vector<Vector3>{from, to};
    float length = 0;
    for (size_t i = 1; i < s.points.size(); ++i) length += Vector3::Distance(s.points[i - 1], s.points[i]);
    s.startTime = Between(rng, 0.2f, 1.5f);
    // A stroke 6 units long at a drawn speed of 10 takes 0.6 s; one of 1 unit at that speed would
    // take 0.1 s and is raised to 0.15 s.
    s.duration = std::clamp(length / Between(rng, 5.0f, 15.0f), 0.15f, 1.2f);  // a finger's pace
    return s;
}

// Sums the counts and times; levelNumber stays that of the left side.
AutomaticPlayResult& AutomaticPlayResult::operator+=(const AutomaticPlayResult& other) {
    attempts += other.attempts;
    wins += other.wins;
    allStarWins += other.allStarWins;
    wallSeconds += other.wallSeconds;
    simulatedSeconds += other.simulatedSeconds;
    return *this;
}

namespace {

// The attempts of one level share an engine: after each one the level is restarted as the top
// bar's restart button does, which rebuilds the level's scene (a fresh engine per attempt would
// spend most of its time building the menus behind the level).
class AttemptRunner {
public:
    // The data folder is set before the scenes are registered and the level boots, so that the
    // boot already uses the scratch folder.
    explicit AttemptRunner(int levelNumber) : levelNumber_(levelNumber) {
        engine::DataFolder::SetPath(scratch_.path());  // this engine's alone
        RegisterScenes(h_.engine());
        started_ = BootLevel(h_.engine(), levelNumber) && RunUntilLevelStarts(h_) != nullptr;
    }
    bool started() const { return started_; }

    // The attempt's outcome: won, and the stars taken when it was decided.
    LevelRunResult Play(const LevelFile::Stroke& stroke, float timeLimit) {
        LevelRunResult r;
        r.levelNumber = levelNumber_;
        // An attempt that could not begin comes back undecided with no time played, and the caller
        // counts it as one without a win.
        if (!NextAttempt()) return r;
        LevelController* level = GameController::CurrentLevel();
        Singleton<GameController>::instance()->notRestart = true;  // the runner restarts
        engine::Connection outcome = level->OnOutcome.Add([&](LevelController::Outcome o) {
            // Only the first outcome counts, and the stars are read at that moment.
            if (r.decided) return;
            r.decided = true;
            r.won = o == LevelController::Outcome::WON;
            r.stars = level->GetStarsCollectedOnPlay();
        });
        auto* player =
            engine::CreateGameObject("AutomaticPlayer", &level->transform())->AddComponent<SolutionPlayer>();
        player->strokes = {stroke};
        player->camera = level->levelCamera;

        const float readyAt = engine::Time::time();
        const float nothingThrownAfter = stroke.startTime + stroke.duration + NOTHING_THROWN_GRACE;
        // The time limit is measured in game time and this cap in frames, so the loop ends even if
        // game time slows down or stands still.
        const long maxFrames = 4 * static_cast<long>(timeLimit / engine::TestHarness::FRAME_STEP) + 1;
        int stillFrames = 0;
        for (long frame = 0; frame < maxFrames && !r.decided; ++frame) {
            h_.Frame();
            const float t = engine::Time::time() - readyAt;
            r.simulatedSeconds = t;
            if (t >= timeLimit) break;
            if (level->GetState() == LevelController::State::WAITING_FOR_LINE) {
                // A stroke starting at 1.0 s and lasting 0.5 s is given up at 1.8 s if the level
                // is still waiting for a line.
                if (t > nothingThrownAfter) break;
                continue;
            }
            RailEntity* body = level->goodHeart ? level->goodHeart->railEntity.get() : nullptr;
            // Slowness on the line does not count as rest. A single frame that is faster, on the
            // line or without a body starts the count again, so the 60 frames must be consecutive.
            const bool still = body && !body->IsOverLine() && body->GetVelocity().Magnitude() < AT_REST_SPEED;
            stillFrames = still ? stillFrames + 1 : 0;
            if (stillFrames >= AT_REST_FRAMES) break;
        }
        // The handler refers to locals of this call, so it must be gone before they are.
        outcome.Disconnect();
        // Marks the level as used, which makes the next attempt restart it.
        played_.Reset(level);
        return r;
    }

private:
    // The level as a new attempt finds it: the first one as booted, later ones restarted.
    bool NextAttempt() {
        if (!played_) return GameController::CurrentLevel() != nullptr;
        Singleton<GameController>::instance()->RestartNow();
        return h_.RunUntil(
            [&] {
                LevelController* level = GameController::CurrentLevel();
                // The used level may still be current just after the restart. Waiting for its
                // reference to empty keeps a new attempt from starting on it.
                return !played_ && level && level->GetState() == LevelController::State::WAITING_FOR_LINE;
            },
            600);
    }

    int levelNumber_;
    ScratchDataFolder scratch_;  // outlives the engine, which may still write as it shuts down
    engine::TestHarness h_;
    bool started_ = false;
    engine::Ref<LevelController> played_;
};

}  // namespace

AutomaticPlayResult PlayAutomatically(int levelNumber, const AutomaticPlayOptions& options) {
    // Taken before the runner is built, so wallSeconds includes booting the engine and the level.
    const auto wallStart = std::chrono::steady_clock::now();
    const LevelFile& file = LevelCatalogue::Get().FileOf(levelNumber);
    const PlayField field = PlayFieldOf(file);
    AutomaticPlayResult result;
    result.levelNumber = levelNumber;
    AttemptRunner runner(levelNumber);
    // If the level did not start, no attempt is made and the counts stay 0.
    for (int i = options.firstAttempt; runner.started() && i < options.firstAttempt + options.attempts; ++i) {
        const LevelRunResult r = runner.Play(AutomaticStroke(field, options.seed, i), options.timeLimit);
        ++result.attempts;
        result.simulatedSeconds += r.simulatedSeconds;
        if (!r.won) continue;
        ++result.wins;
        // In a level without stars every win counts as an all-star win.
        if (r.stars >= static_cast<int>(file.stars.size())) ++result.allStarWins;
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

// Compares each level with the three after it in the list, which should therefore be in playing
// order. A later level may have at most twice the earlier win rate plus one point: after 10 % up
// to 21 % is allowed, and after 0 % still 1 %. One level can appear in several breaches.
std::vector<DifficultyStep> DifficultyBreaches(const std::vector<AutomaticPlayResult>& levels) {
    std::vector<DifficultyStep> breaches;
    for (size_t n = 0; n < levels.size(); ++n)
        for (size_t m = n + 1; m <= n + 3 && m < levels.size(); ++m) {
            const double allowed = 2 * levels[n].WinPercent() + 1;
            if (levels[m].WinPercent() > allowed)
                breaches.push_back({levels[n].levelNumber, levels[m].levelNumber, allowed});
        }
    return breaches;
}

int LevelsWhereStarsAreWorthChasing(const std::vector<AutomaticPlayResult>& levels, int fromLevel) {
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [&](const AutomaticPlayResult& r) {
        // Of 10 wins, 5 with all stars still qualify and 6 do not. Levels never won are left out,
        // since 0 of 0 would pass the comparison.
        return r.levelNumber >= fromLevel && r.wins > 0 && 2 * r.allStarWins <= r.wins;
    }));
}

void PrintDifficultyTable(std::ostream& out, const std::vector<AutomaticPlayResult>& levels) {
    char line[160];
    std::snprintf(line, sizeof line, "%-6s %8s %6s %7s %9s %10s %9s\n", "level", "attempts", "wins", "win %",
                  "3-star", "3-star %", "wall s");
    out << line;
    double wall = 0;
    int attempts = 0;
    for (const AutomaticPlayResult& r : levels) {
        std::snprintf(line, sizeof line, "%-6d %8d %6d %7.1f %9d %10.1f %9.2f\n", r.levelNumber, r.attempts,
                      r.wins, r.WinPercent(), r.allStarWins, r.AllStarPercentOfWins(), r.wallSeconds);
        out << line;
        wall += r.wallSeconds;
        attempts += r.attempts;
    }
    for (const DifficultyStep& b : DifficultyBreaches(levels)) {
        std::snprintf(line, sizeof line, "too easy: level %d after level %d (allowed %.1f %%)\n",
                      b.laterLevel, b.earlierLevel, b.allowedPercent);
        out << line;
    }
    int later = 0;
    // Counts levels without a win too, unlike the figure it is printed beside. The 5 here, in the
    // text and in the call below must stay the same.
    for (const AutomaticPlayResult& r : levels) later += r.levelNumber >= 5;
    std::snprintf(line, sizeof line,
                  "levels from 5 on where at most half the wins take every star: %d of %d\n"
                  "%d attempts in %.1f wall s (%.1f ms each)\n",
                  LevelsWhereStarsAreWorthChasing(levels, 5), later, attempts, wall,
                  attempts ? 1000 * wall / attempts : 0.0);
    out << line;
}

}  // namespace game
