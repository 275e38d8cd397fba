// heartrail-difficulty [--attempts N] [--seed S] [--level N]... [--jobs J] [--content-dir DIR]:
// plays every level (or the given ones) with the automatic player and prints each level's win
// share, the share of its wins that take every star, and whether the levels climb in difficulty.
// Levels are shared out over J worker processes (an engine is one per process at a time).
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content_path.hpp"
#include "src/app/automatic_player.hpp"
#include "src/level/play/level_catalogue.hpp"

namespace {

// Measures levels by automatic play: main turns the arguments into options, a level list and a
// worker count, PlayInWorkers forks the workers and gathers their results through pipes, and the
// merged list is printed as a table on standard output. The exit status is 2 for bad arguments or
// an unknown level and 1 when the run itself fails.
const char* const USAGE =
    "usage: heartrail-difficulty [--attempts N] [--seed S] [--level N]... [--jobs J] [--content-dir DIR]\n";

// Accepts only a whole argument that is a non-negative int: "", "-3", "12x" and a value too large
// for int all throw, which main answers with the usage text.
int Number(std::string_view text) {
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) throw std::invalid_argument("");
    return value;
}

// Each worker plays its share of the levels and writes one line per level into its pipe.
std::vector<game::AutomaticPlayResult> PlayInWorkers(const std::vector<int>& levels,
                                                     const game::AutomaticPlayOptions& options, int jobs) {
    std::vector<std::pair<pid_t, int>> workers;
    for (int w = 0; w < jobs; ++w) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("no pipe");
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("no worker process");
        if (pid == 0) {
            close(fds[0]);
            FILE* out = fdopen(fds[1], "w");
            // Stepping by jobs deals the levels out in turn: with 5 levels and 2 jobs, worker 0
            // plays indexes 0, 2 and 4 and worker 1 plays 1 and 3.
            for (size_t i = w; i < levels.size(); i += jobs) {
                const game::AutomaticPlayResult r = game::PlayAutomatically(levels[i], options);
                // The order of fields must match the fscanf below; only these six reach the
                // parent, the times rounded to six decimals.
                std::fprintf(out, "%d %d %d %d %.6f %.6f\n", r.levelNumber, r.attempts, r.wins, r.allStarWins,
                             r.wallSeconds, r.simulatedSeconds);
                std::fflush(out);
            }
            std::fclose(out);
            // Leaves without running exit handlers or flushing stdio buffers copied from the
            // parent, so out has to be closed first.
            _exit(0);
        }
        // While the parent holds a write end, reading that pipe would never reach end of file.
        close(fds[1]);
        workers.emplace_back(pid, fds[0]);
    }
    // Keyed by level number, so results come out in ascending order whichever worker sent them,
    // and a level given twice yields one row.
    std::map<int, game::AutomaticPlayResult> byLevel;
    for (auto [pid, fd] : workers) {
        FILE* in = fdopen(fd, "r");
        game::AutomaticPlayResult r;
        while (std::fscanf(in, "%d %d %d %d %lf %lf", &r.levelNumber, &r.attempts, &r.wins, &r.allStarWins,
                           &r.wallSeconds, &r.simulatedSeconds) == 6)
            byLevel[r.levelNumber] = r;
        std::fclose(in);
        int status = 0;
        // Waits only after the pipe is drained, since a worker blocked on a full pipe could not
        // exit.
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("a worker failed");
    }
    std::vector<game::AutomaticPlayResult> results;
    for (auto& [n, r] : byLevel) results.push_back(r);
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    game::AutomaticPlayOptions options;
    std::vector<int> levels;
    int jobs = 1;
    try {
        std::vector<std::string_view> args(argv + 1, argv + argc);
        for (size_t i = 0; i < args.size(); ++i) {
            // Moves i on to the value it returns, so the loop's own step then lands on the next
            // option.
            auto value = [&] {
                if (i + 1 >= args.size()) throw std::invalid_argument("");
                return args[++i];
            };
            if (args[i] == "--attempts")
                options.attempts = Number(value());
            else if (args[i] == "--seed")
                options.seed = static_cast<uint32_t>(Number(value()));
            else if (args[i] == "--level")
                levels.push_back(Number(value()));
            else if (args[i] == "--jobs")
                jobs = Number(value());
            else if (args[i] == "--content-dir")
                engine::SetContentDir(std::string(value()));
            else
                throw std::invalid_argument("");
        }
        // Number lets 0 through, which suits a seed, but zero jobs would start no worker.
        if (options.attempts < 1 || jobs < 1) throw std::invalid_argument("");
    } catch (const std::invalid_argument&) {
        std::fprintf(stderr, "%s", USAGE);
        return 2;
    }
    try {
        const int count = game::LevelCatalogue::Get().database().count();
        if (levels.empty())
            for (int n = 1; n <= count; ++n) levels.push_back(n);
        for (int n : levels)
            if (n < 1 || n > count) {
                std::fprintf(stderr, "heartrail-difficulty: there is no level %d\n", n);
                return 2;
            }
        // Leaves no worker idle: 8 jobs for 3 levels become 3.
        if (jobs > static_cast<int>(levels.size())) jobs = static_cast<int>(levels.size());
        game::PrintDifficultyTable(std::cout, PlayInWorkers(levels, options, jobs));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "heartrail-difficulty: %s\n", e.what());
        return 1;
    }
    return 0;
}
