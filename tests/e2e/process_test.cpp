// The built game as a process: how it leaves when it is told to, and what it refuses at start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/files.hpp"
#include "src/progression/game_state.hpp"
#include "src/progression/save_codec.hpp"

// Launches the executable with posix_spawn in a temporary folder named after the test process,
// then judges it from outside by its exit status, the save it leaves and the text on its stderr.
// Spawn stores the child's id in pid, Wait reaps the child and sets pid back to -1, and TearDown
// kills whatever child pid still names before it deletes the folder. One pid is kept, so a test
// that spawns again has to call Wait in between.
extern char** environ;

namespace {

namespace fs = std::filesystem;

class GameProcess : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("heartrail_process_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override {
        // Still positive when a test stopped before Wait reaped its child, as after a failed
        // ASSERT. The blocking waitpid makes sure the process is gone before its folder is
        // removed.
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        fs::remove_all(dir);
    }

    void Spawn(std::vector<std::string> args) {
        args.insert(args.begin(), HEARTRAIL_BINARY);
        std::vector<char*> argv;
        // argv borrows the buffers of the strings in args, so args must not change from here until
        // the spawn.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string errPath = (dir / "stderr.txt").string();
        // O_TRUNC empties the file at each spawn, so Stderr() shows the latest child's output
        // alone.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    // Waits for the process to end (a stuck one fails the test after a minute, never a timing).
    int Wait() {
        int status = 0;
        for (int i = 0; i < 6000; ++i) {
            // WNOHANG returns 0 while the child runs; 6000 tries 10 ms apart make the minute.
            // Clearing pid on success keeps TearDown from signalling an id the system may have
            // given to another process; on a timeout pid stays set, so TearDown still kills the
            // child.
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "still running";
        return -1;
    }
    bool WaitForFile(const fs::path& file) {
        for (int i = 0; i < 6000; ++i) {
            if (fs::exists(file)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    std::string Stderr() const {
        std::ifstream in(dir / "stderr.txt");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path dir;
    pid_t pid = -1;
};

TEST_F(GameProcess, TermAndInterruptQuitThroughTheSaveInHeadlessRuns) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const fs::path save = dir / "data" / "gameData.dat";
        // The SIGTERM pass leaves its quit save behind, which would satisfy WaitForFile at once in
        // the SIGINT pass.
        fs::remove(save);
        Spawn({"--headless", "--level", "1", "--frames", "100000", "--data-dir", (dir / "data").string()});
        ASSERT_TRUE(WaitForFile(save)) << Stderr();  // the first save, written at start-up
        fs::remove(save);                            // now only the quit save can bring it back
        ASSERT_EQ(::kill(pid, signal), 0);
        const int status = Wait();
        EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), 0) << Stderr();
        std::vector<uint8_t> bytes;
        ASSERT_EQ(engine::Files::Read(save.string(), bytes, 1 << 20), engine::Files::ReadStatus::Ok);
        game::GameState state;
        EXPECT_TRUE(game::SaveCodec::Decode(bytes, state));
    }
}

TEST_F(GameProcess, AMalformedSettingsFileIsRefusedAtStartWithFileAndField) {
    const fs::path content = dir / "content";
    fs::create_directories(content);
    for (const char* part : {"levels", "sprites", "animators"})
        fs::create_directory_symlink(fs::path(HEARTRAIL_CONTENT_DIR) / part, content / part);
    std::ifstream in(fs::path(HEARTRAIL_CONTENT_DIR) / "settings.json");
    std::stringstream settings;
    settings << in.rdbuf();
    std::string text = settings.str();
    // The 11 characters replaced are exactly "port": 123 with its quotes and space. 1e400 is
    // well-formed JSON but beyond a double's largest value, about 1.8e308. Were the text not
    // found, replace would throw std::out_of_range, so the test cannot run on unchanged settings.
    text.replace(text.find("\"port\": 123"), 11, "\"port\": 1e400");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // child starts.
    std::ofstream(content / "settings.json") << text;

    Spawn({"--headless", "--level", "1", "--frames", "5", "--data-dir", (dir / "data").string(),
           "--content-dir", content.string()});
    const int status = Wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(Stderr().find("settings.json: field 'ntp.port': number out of range"), std::string::npos)
        << Stderr();
}

}  // namespace
