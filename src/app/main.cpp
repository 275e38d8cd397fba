// The executable: reads the command line, opens the window (or the headless target), sets the
// game up and runs the frame loop.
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
#include <thread>
#include <vector>

#include "engine/core/content_path.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/render/render_system.hpp"
#include "src/app/boot.hpp"
#include "src/app/input_script.hpp"
#include "src/app/level_validation.hpp"
#include "src/app/solution_starter.hpp"
#include "src/audio/audio_switches.hpp"
#include "src/audio/game_audio.hpp"
#include "src/level/level_catalogue.hpp"

namespace {

constexpr float HEADLESS_STEP = 1.0f / 60.0f;
constexpr int HEADLESS_DEFAULT_FRAMES = 120;
constexpr float MAX_WINDOW_STEP = 0.1f;  // a stalled frame (dragged window, debugger) is not replayed

const char* const USAGE =
    "usage: heartrail [options]\n"
    "  --level N            start straight in level N (1-based)\n"
    "  --headless           no window: offscreen software rendering, fixed 1/60 s frames\n"
    "  --frames N           stop after N frames (headless default: 120)\n"
    "  --screenshot FILE    write the last frame as PNG\n"
    "  --data-dir DIR       keep the save and preferences in DIR\n"
    "  --content-dir DIR    read levels, sprites and settings from DIR\n"
    "  --solution           feed each level's recorded solution\n"
    "  --replay FILE        feed the strokes recorded in FILE\n"
    "  --validate-levels    replay every level's solution and report a table\n"
    "  --input-script FILE  run the steps of a JSON script (clicks, strokes, waits, screenshots)\n"
    "  --ui-tree FILE       write the visible UI elements as JSON at exit\n"
    "  --debug              show the developer screens' entries in the top bar\n"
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
    bool help = false;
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
        else
            throw UsageError{"unknown option '" + std::string(a) + "'"};
    }
    if (o.solution && !o.replayFile.empty()) throw UsageError{"--solution and --replay exclude each other"};
    if ((o.solution || !o.replayFile.empty()) && !o.level)
        throw UsageError{"--solution and --replay need --level N"};
    return o;
}

// Headless: as fast as possible with the fixed step, so a run repeats exactly.
void RunHeadless(engine::Engine& engine, std::optional<int> frames) {
    for (int i = 0; (!frames || i < *frames) && !engine.quitRequested(); ++i) engine.RunFrame(HEADLESS_STEP);
}

// Window: real time, paced to the target frame rate.
void RunWindow(engine::Engine& engine, std::optional<int> frames) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    float step = 1.0f / 60.0f;
    for (long n = 0; !engine.quitRequested() && (!frames || n < *frames); ++n) {
        engine.RunFrame(step);
        const int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
        std::this_thread::sleep_until(
            last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
        const Clock::time_point now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        step = elapsed < MAX_WINDOW_STEP ? elapsed : MAX_WINDOW_STEP;
    }
}

int Run(const Options& o) {
    if (!o.contentDir.empty()) engine::SetContentDir(o.contentDir);
    if (!o.dataDir.empty()) engine::DataFolder::SetPath(o.dataDir);
    if (o.validateLevels) return game::ValidateAllLevels(std::cout);  // headless, a fresh engine per level
    if (o.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);

    engine::EngineConfig config;
    config.realClock = !o.headless;
    engine::Engine engine(config);
    engine::RenderConfig renderConfig;
    renderConfig.headless = o.headless;
    auto* render = engine.AddSystem(std::make_unique<engine::RenderSystem>(engine, renderConfig));
    engine::AudioConfig audioConfig;
    audioConfig.useDevice =
        !o.headless;  // headless runs mix into the loopback device, in step with the frames
    game::InstallGameAudio(engine, audioConfig);
    game::AudioSwitches::Apply();  // the player's music and effects switches, before anything plays

    game::InputScript* script = nullptr;
    if (!o.inputScript.empty())
        script = game::InputScript::Create(game::InputScript::Load(o.inputScript), render);

    game::RegisterScenes(engine);
    if (o.level) {
        if (!game::BootLevel(engine, *o.level)) {
            std::fprintf(stderr, "heartrail: there is no level %d\n", *o.level);
            return 2;
        }
        if (o.solution)
            game::SolutionStarter::Create(engine, game::LevelCatalogue::Get().FileOf(*o.level).solution);
        if (!o.replayFile.empty())
            game::SolutionStarter::Create(engine, game::LevelFile::LoadStrokes(o.replayFile));
    } else {
        game::BootGame(engine);
    }

    // A script runs until it ends or quits; --frames still caps it.
    if (o.headless)
        RunHeadless(engine,
                    script ? o.frames : std::optional<int>(o.frames.value_or(HEADLESS_DEFAULT_FRAMES)));
    else
        RunWindow(engine, o.frames);

    if (!o.screenshot.empty() && !render->SaveScreenshot(o.screenshot)) return 1;
    if (!o.uiTree.empty() && !game::WriteUiTree(o.uiTree, render)) return 1;
    engine.SendApplicationQuit();
    if (script && script->failed()) {
        std::fprintf(stderr, "heartrail: input script: %s\n", script->failureMessage().c_str());
        return 2;
    }
    return 0;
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
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "heartrail: %s\n", e.what());
        return 1;
    }
}
