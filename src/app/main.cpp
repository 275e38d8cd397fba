// The executable: reads the command line, opens the window (or the headless target), sets the
// game up and runs the frame loop.
//
// - `src/app/main.cpp` is the executable: `--level N`, `--headless`, `--frames N` (headless
//   default 120), `--screenshot FILE`, `--data-dir DIR`, `--content-dir DIR`; `--solution`,
//   `--replay FILE` (one result line; a refused file exits 1) and `--validate-levels`. A window
//   runs on the real clock paced to `Time::targetFrameRate`; headless runs fixed 1/60 s frames.
//   `--version` and `--help` print and exit; the README's flag table and `--help` list the same
//   flags (`tests/install/help_matches_readme_test.sh`). Bad flags print the usage and exit with
//   status 2.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/app_identity.hpp"
#include "engine/core/background_job.hpp"
#include "engine/core/content_path.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/frame_loop.hpp"
#include "engine/platform/quit_signals.hpp"
#include "engine/render/render_system.hpp"
#include "src/app/boot.hpp"
#include "src/app/frame_log.hpp"
#include "src/app/input_script.hpp"
#include "src/app/level_result_watcher.hpp"
#include "src/app/level_thumbnails.hpp"
#include "src/app/level_validation.hpp"
#include "src/app/quit_on_leaving.hpp"
#include "src/app/solution_starter.hpp"
#include "src/audio/audio_switches.hpp"
#include "src/audio/game_audio.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/services/game_assets.hpp"

namespace {

constexpr float HEADLESS_STEP = 1.0f / 60.0f;
constexpr int HEADLESS_DEFAULT_FRAMES = 120;
constexpr float REPLAY_TIME_LIMIT = 30.0f;  // headless replay without --frames: game seconds after ready

const char* const USAGE =
    "usage: heartrail [options]\n"
    "  --level N            start straight in level N (1-based)\n"
    "  --headless           no window: offscreen software rendering, fixed 1/60 s frames\n"
    "  --frames N           stop after N frames (headless default: 120)\n"
    "  --screenshot FILE    write the last frame as PNG\n"
    "  --data-dir DIR       keep the save and preferences in DIR\n"
    "  --content-dir DIR    read levels, sprites and settings from DIR\n"
    "  --solution           feed the level's recorded solution and print its result\n"
    "  --replay FILE        feed the strokes recorded in FILE and print the result\n"
    "                       (headless without --frames: until the level ends, at most 30 s)\n"
    "  --validate-levels    replay every level's solution and report a table\n"
    "  --input-script FILE  run the steps of a JSON script (clicks, strokes, waits, screenshots)\n"
    "  --ui-tree FILE       write the visible UI elements as JSON at exit\n"
    "  --debug              developer screens (debug: unlock all; tuning sliders) in the top bar\n"
    "  --offline            ask no internet time server at start-up\n"
    "  --version            print the version\n"
    "  --help               show this help\n";

struct Options {
    std::optional<int> level;
    bool headless = false;
    std::optional<int> frames;
    std::string screenshot;
    std::string dataDir;
    std::string contentDir;
    bool solution = false;
    std::string replayFile;
    bool validateLevels = false;
    std::string inputScript;
    std::string uiTree;
    bool debug = false;
    bool offline = false;
    bool help = false;
    bool version = false;
};

struct UsageError {
    std::string message;
};

int ParseCount(std::string_view flag, std::string_view text, int minimum) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < minimum)
        throw UsageError{std::string(flag) + " needs a whole number of at least " + std::to_string(minimum) +
                         ", not '" + std::string(text) + "'"};
    return value;
}

Options Parse(int argc, char** argv) {
    Options o;
    std::vector<std::string_view> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].substr(0, 2) == "--")
                throw UsageError{std::string(a) + " needs a value"};
            return args[++i];
        };
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--level")
            o.level = ParseCount(a, value(), 1);
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--frames")
            o.frames = ParseCount(a, value(), 1);
        else if (a == "--screenshot")
            o.screenshot = value();
        else if (a == "--data-dir")
            o.dataDir = value();
        else if (a == "--content-dir")
            o.contentDir = value();
        else if (a == "--solution")
            o.solution = true;
        else if (a == "--replay")
            o.replayFile = value();
        else if (a == "--validate-levels")
            o.validateLevels = true;
        else if (a == "--input-script")
            o.inputScript = value();
        else if (a == "--ui-tree")
            o.uiTree = value();
        else if (a == "--debug")
            o.debug = true;
        else if (a == "--offline")
            o.offline = true;
        else
            throw UsageError{"unknown option '" + std::string(a) + "'"};
    }
    if (o.solution && !o.replayFile.empty()) throw UsageError{"--solution and --replay exclude each other"};
    if ((o.solution || !o.replayFile.empty()) && !o.level)
        throw UsageError{"--solution and --replay need --level N"};
    return o;
}

// SIGTERM and SIGINT quit as the window's close button does, between frames.
bool KeepRunning(engine::Engine& engine) {
    return engine::FrameLoop::KeepRunning(engine);
}

// Headless: as fast as possible with the fixed step, so a run repeats exactly.
void RunHeadless(engine::Engine& engine, std::optional<int> frames, const game::InputScript* script) {
    const auto log = game::FrameLog::FromEnvironment();
    for (int i = 0; (!frames || i < *frames) && KeepRunning(engine); ++i) {
        if (log) log->BeforeFrame();
        engine.RunFrame(HEADLESS_STEP);
        engine::BackgroundJob::RunOneQueued();
        if (log) log->AfterFrame(engine, script ? script->stepsDone() : 0);
    }
}

// Headless replay without a frame count: until the level ends, or the time limit after it is ready.
void RunHeadlessReplay(engine::Engine& engine, const game::LevelResultWatcher& watcher) {
    const long maxFrames = 4 * static_cast<long>(REPLAY_TIME_LIMIT / HEADLESS_STEP);  // if the clock stops
    for (long i = 0; i < maxFrames && !engine.quitRequested() && !watcher.decided() &&
                     watcher.SecondsSinceReady() < REPLAY_TIME_LIMIT;
         ++i) {
        engine.RunFrame(HEADLESS_STEP);
        engine::BackgroundJob::RunOneQueued();
    }
}

// What a run keeps alive while its frames run (on the web, after Run has returned). The guard
// goes before the engine: every way out saves.
struct Session {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<game::QuitOnLeaving> quit;
    ~Session() { quit.reset(); }
};

int Run(const Options& o) {
    if (!o.contentDir.empty()) engine::SetContentDir(o.contentDir);
    if (!o.dataDir.empty()) engine::DataFolder::SetPath(o.dataDir);
    if (o.validateLevels) return game::ValidateAllLevels(std::cout);  // headless, a fresh engine per level
    // A refused recording ends the run before a window opens.
    std::vector<game::LevelFile::Stroke> replay;
    if (!o.replayFile.empty()) replay = game::LevelFile::LoadStrokes(o.replayFile);
    if (o.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);

    engine::EngineConfig config;
    config.realClock = !o.headless;
    auto session = std::make_shared<Session>();
    session->engine = std::make_unique<engine::Engine>(config);
    engine::Engine& engine = *session->engine;
    engine::RenderConfig renderConfig;
    renderConfig.headless = o.headless;
    auto* render = engine.AddSystem(std::make_unique<engine::RenderSystem>(engine, renderConfig));
    engine::AudioConfig audioConfig;
    audioConfig.useDevice =
        !o.headless;  // headless runs mix into the loopback device, in step with the frames
    game::InstallGameAudio(engine, audioConfig);
    game::AudioSwitches::Apply();    // the player's music and effects switches, before anything plays
    engine::QuitSignals::Install();  // after the systems: SDL installs handlers of its own
    session->quit = std::make_unique<game::QuitOnLeaving>(engine);  // saves on every way out, errors included

    game::InputScript* script = nullptr;
    if (!o.inputScript.empty())
        script = game::InputScript::Create(game::InputScript::Load(o.inputScript), render);

    game::RegisterScenes(engine, {.debug = o.debug});
    game::ProvideMissingLevelThumbnails();
    game::LevelResultWatcher* watcher = nullptr;
    if (o.level) {
        if (!game::BootLevel(engine, *o.level)) {
            std::fprintf(stderr, "heartrail: there is no level %d\n", *o.level);
            return 2;
        }
        if (o.solution || !o.replayFile.empty()) {
            if (o.solution) replay = game::LevelCatalogue::Get().FileOf(*o.level).solution;
            game::SolutionStarter::Create(engine, std::move(replay), *o.level);
            // The result is the line, whatever it says: every outcome exits 0.
            watcher = game::LevelResultWatcher::Create(engine, *o.level);
            watcher->onDecided = [](const game::LevelRunResult& r) {
                std::printf("%s\n", game::ResultLine(r).c_str());
                std::fflush(stdout);
            };
        }
    } else {
        // Only a player's start asks for internet time; --level and the other developer runs don't.
        if (!o.offline) game::GameAssets::Find()->askInternetTime = true;
        game::BootGame(engine);
    }

    // After the last frame, with the engine still there.
    auto finished = [o, render, script, watcher] {
        if (watcher && !watcher->decided()) std::printf("%s\n", game::ResultLine(watcher->result()).c_str());
        if (!o.screenshot.empty() && !render->SaveScreenshot(o.screenshot)) return 1;
        if (!o.uiTree.empty() && !game::WriteUiTree(o.uiTree, render)) return 1;
        if (script && script->failed()) {
            std::fprintf(stderr, "heartrail: input script: %s\n", script->failureMessage().c_str());
            return 2;
        }
        return 0;
    };
    // A script runs until it ends or quits, a replay until its level ends; --frames caps both.
    if (!o.headless) return engine::FrameLoop::Run(engine, o.frames, std::move(session), finished);
    if (watcher && !o.frames && !script)
        RunHeadlessReplay(engine, *watcher);
    else
        RunHeadless(engine,
                    script ? o.frames : std::optional<int>(o.frames.value_or(HEADLESS_DEFAULT_FRAMES)),
                    script);
    return finished();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "heartrail: %s\n%s", e.message.c_str(), USAGE);
        return 2;
    }
    if (options.help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (options.version) {
        std::puts("heartrail " HEARTRAIL_VERSION);
        return 0;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {  // reported after the quit save
        std::fprintf(stderr, "heartrail: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "heartrail: unknown error\n");
        return 1;
    }
}
