/*
 * Each replay gets its own engine and save folder, so no level sees what an earlier one left
 * behind. A run boots the level, waits for the result watcher to call it ready, adds a component
 * holding the strokes, then steps frames until the watcher decides or a limit is hit. The
 * validation pass repeats this for the catalogue's files, one after another, and turns the
 * returned results into table rows, totals and an exit status.
 */
#include "src/app/level_validation.hpp"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/platform/data_folder.hpp"
#include "src/app/boot.hpp"
#include "src/app/scratch_data_folder.hpp"
#include "src/app/solution_player.hpp"
#include "src/common/singleton.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"

namespace game {

LevelRunResult RunLevel(int levelNumber, const std::vector<LevelFile::Stroke>& strokes, float timeLimit,
                        const std::function<void(LevelController&)>& onStart) {
    // Taken before the engine exists, so the wall time includes set-up and loading, but not the
    // teardown after the return.
    const auto wallStart = std::chrono::steady_clock::now();
    LevelRunResult r;
    r.levelNumber = levelNumber;

    ScratchDataFolder scratch;
    engine::TestHarness h;
    engine::DataFolder::SetPath(scratch.path());  // this engine's alone
    RegisterScenes(h.engine());
    if (!BootLevel(h.engine(), levelNumber)) {
        r.outcome = "no such level";
        return r;
    }
    LevelResultWatcher* watcher = LevelResultWatcher::Create(h.engine(), levelNumber);
    h.RunUntil([&] { return watcher->ready(); }, 600);
    if (!watcher->ready()) {
        r.outcome = "level did not start";
        return r;
    }
    Singleton<GameController>::instance()->notRestart = true;  // a failure stays visible
    LevelController* level = GameController::CurrentLevel();
    if (onStart) onStart(*level);
    auto* player =
        engine::CreateGameObject("SolutionPlayer", &level->transform())->AddComponent<SolutionPlayer>();
    // Set after AddComponent has returned but before the next frame is stepped, so the player's
    // frame updates find both fields filled in.
    player->strokes = strokes;
    player->camera = level->levelCamera;

    // Game time is scaled; the frame cap ends the run even if something stops the clock.
    const long maxFrames = 4 * static_cast<long>(timeLimit / engine::TestHarness::FRAME_STEP) + 1;
    // With 1/60 s frames and a 30 s limit the cap is about 7200 frames, so game time running at a
    // quarter speed can still reach the limit.
    for (long frame = 0; frame < maxFrames && !watcher->decided() && watcher->SecondsSinceReady() < timeLimit;
         ++frame)
        h.Frame();
    // This replaces the whole struct, so the wall time has to be written afterwards. An undecided
    // run also returns the watcher's result.
    r = watcher->result();
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return r;
}

int ValidateAllLevels(std::ostream& out) {
    const LevelCatalogue& levels = LevelCatalogue::Get();
    char line[160];
    std::snprintf(line, sizeof line, "%-6s %-10s %-16s %5s %9s %9s\n", "level", "id", "result", "stars",
                  "sim s", "wall ms");
    out << line;
    int failures = 0;
    double wallTotal = 0, simTotal = 0;
    for (const LevelFile& file : levels.files()) {
        int number = levels.database().GetLevelByID(file.id)->levelNumber;
        LevelRunResult r = RunLevel(number, file.solution);
        failures += r.won ? 0 : 1;
        wallTotal += r.wallSeconds;
        simTotal += r.simulatedSeconds;
        std::snprintf(line, sizeof line, "%-6d %-10s %-16s %5d %9.2f %9.1f\n", number, file.id.c_str(),
                      r.outcome.c_str(), r.stars, r.simulatedSeconds, r.wallSeconds * 1000);
        out << line;
    }
    // The last figure is simulated over wall time: 60 s simulated in 2 s prints 30x. An empty
    // catalogue prints 0x and returns 0.
    std::snprintf(line, sizeof line,
                  "%d of %zu levels won; %.1f simulated s in %.2f wall s (%.0fx real time)\n",
                  static_cast<int>(levels.files().size()) - failures, levels.files().size(), simTotal,
                  wallTotal, wallTotal > 0 ? simTotal / wallTotal : 0.0);
    out << line;
    return failures == 0 ? 0 : 1;
}

}  // namespace game
