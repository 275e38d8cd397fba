// Whatever keeps the data folder from being written, the player is told at once, the last good
// save stays whole, standard error names the file and the reason, and a later save that works
// takes the notice down. Each case runs the whole game in a child process, so that a file-size
// limit (a full disk that also holds when tests run as root) stays in the child.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "e2e/ui_driver.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/ui/event_system.hpp"
#include "src/app/boot.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/progression/game_state.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/progression/save_codec.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(int fd) {
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
    return out;
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ChildRun {
    std::string notice;  // the notice's text as the player sees it, empty when none shows
    std::string stderrText;
    bool exitedCleanly = false;
};

// Runs `play` in a child with its standard error captured; `play` returns the notice it saw.
ChildRun InChild(const std::function<std::string()>& play) {
    int err[2], result[2];
    EXPECT_EQ(::pipe(err), 0);
    EXPECT_EQ(::pipe(result), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(err[0]);
        ::close(result[0]);
        ::dup2(err[1], STDERR_FILENO);
        const std::string notice = play();
        (void)!::write(result[1], notice.data(), notice.size());
        ::_exit(0);
    }
    ::close(err[1]);
    ::close(result[1]);
    ChildRun run;
    run.stderrText = ReadAll(err[0]);
    run.notice = ReadAll(result[0]);
    ::close(err[0]);
    ::close(result[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::string VisibleNotice() {
    const auto found = uitest::Named("StorageNoticeText");
    return found.empty() || uitest::Named("StorageNotice").empty() ? "" : found.front().text;
}

void LimitFileSize(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of killing the process
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

class SaveFailure : public testsupport::ScratchFolderTest {
protected:
    SaveFailure() : data(dir / "data") {}

    // A returning player with consent given: straight to the menus, services on.
    void WriteReturningPlayer(bool signedInBefore = false) {
        fs::create_directories(data);
        engine::DataFolder::SetPath(data.string());
        game::GameState state;
        state.Init();
        state.playerConfigSG.coppaAccepted = true;
        state.playerConfigSG.loggedInPlayGames = signedInBefore;
        state.playerProgressionSG.levelsStateSG.Add({1, 2, true, true});
        state.playerProgressionSG.levelsStateSG.Add({2, 0, false, true});
        state.playerProgressionSG.lastLevelUnlockedID =
            game::LevelCatalogue::Get().database().GetLevelByNumber(2).id;
        save = game::SaveCodec::Encode(state);
        std::ofstream(data / "gameData.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(save.data()), static_cast<std::streamsize>(save.size()));
        engine::Preferences::SetInt(game::PlayerConfigModule::KEY_COPPA_ACCEPTED, 1);
    }

    // Boots the game, waits for `screen`, then runs `afterStart` and, if asked, a pause and a
    // resume; returns the notice shown then.
    static std::string Play(const char* screen, const std::function<void()>& afterStart, bool pause) {
        engine::TestHarness h;
        game::RegisterScenes(h.engine());
        game::BootGame(h.engine());
        if (!uitest::WaitFor(h, screen)) return "<" + std::string(screen) + " never showed>";
        h.Frames(2);
        if (afterStart) afterStart();
        if (pause) {
            h.engine().SendApplicationPause(true);
            h.engine().SendApplicationPause(false);
        }
        h.Frames(3);
        return VisibleNotice();
    }

    const fs::path data;
    std::vector<uint8_t> save;
};

// File × fault × moment → what the player sees, what is on disk, what standard error says.
TEST_F(SaveFailure, EachFaultIsShownKeepsTheOldSaveAndNamesTheFile) {
    struct Case {
        const char* name;
        bool atPause;  // else at start-up
        std::function<void()> fault;
        const char* screen;  // where the run gets to
        const char* notice;
        const char* stderrSays;
        fs::path oldSaveIn;  // relative to the scratch folder
    };
    const char* MENU = "GoToLevelSelection";
    const auto tempIsAFolder = [this] { fs::create_directory(data / "gameData.dat.tmp"); };
    const auto folderIsAFile = [this] {
        fs::rename(data, dir / "moved");
        std::ofstream(data) << "not a folder";
    };
    const auto diskFull = [this] { LimitFileSize(save.size() / 2); };
    // Without its folder the game has no stored consent either, so it asks again.
    const Case cases[] = {
        {"temporary file is a folder", false, tempIsAFolder, MENU,
         "Progress cannot be saved: gameData.dat.tmp is a folder", "gameData.dat.tmp: Is a directory",
         "data"},
        {"data path is a file", false, folderIsAFile, "Yes",
         "Progress cannot be saved: the data folder is a file", "Not a directory", "moved"},
        {"disk full", false, diskFull, MENU, "Progress cannot be saved: the disk is full",
         "gameData.dat.tmp: File too large", "data"},
        {"temporary file is a folder", true, tempIsAFolder, MENU,
         "Progress cannot be saved: gameData.dat.tmp is a folder", "gameData.dat.tmp: Is a directory",
         "data"},
        {"data path is a file", true, folderIsAFile, MENU,
         "Progress cannot be saved: the data folder is a file", "Not a directory", "moved"},
        {"disk full", true, diskFull, MENU, "Progress cannot be saved: the disk is full",
         "gameData.dat.tmp: File too large", "data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.atPause ? " at a pause save" : " at start-up"));
        fs::remove_all(data);
        fs::remove_all(dir / "moved");
        WriteReturningPlayer();
        const ChildRun run = InChild([&] {
            if (!c.atPause) c.fault();
            return Play(c.screen,
                        c.atPause ? std::function<void()>([&] {
                            if (!VisibleNotice().empty()) ::_exit(3);  // nothing was wrong before the fault
                            c.fault();
                        })
                                  : nullptr,
                        c.atPause);
        });
        EXPECT_TRUE(run.exitedCleanly) << run.stderrText;
        EXPECT_EQ(run.notice, c.notice) << run.stderrText;
        EXPECT_NE(run.stderrText.find(c.stderrSays), std::string::npos) << run.stderrText;
        EXPECT_NE(run.stderrText.find("cannot save progress"), std::string::npos) << run.stderrText;
        const auto oldSave = Contents(dir / c.oldSaveIn / "gameData.dat");
        EXPECT_EQ(oldSave, std::string(save.begin(), save.end())) << "the last good save stays whole";
        EXPECT_FALSE(fs::exists(dir / c.oldSaveIn / "gameData.dat.tmp") &&
                     !fs::is_directory(dir / c.oldSaveIn / "gameData.dat.tmp"))
            << "no half-written temporary file is left";
    }
}

TEST_F(SaveFailure, EveryLaterSaveTriesAgainAndTheFirstThatWorksTakesTheNoticeDown) {
    WriteReturningPlayer();
    const ChildRun run = InChild([&] {
        engine::TestHarness h;
        game::RegisterScenes(h.engine());
        game::BootGame(h.engine());
        if (!uitest::WaitFor(h, "GoToLevelSelection")) return std::string("<no menu>");
        fs::create_directory(data / "gameData.dat.tmp");
        std::string seen;
        for (int pause = 0; pause < 3; ++pause) {
            if (pause == 2) fs::remove(data / "gameData.dat.tmp");
            h.engine().SendApplicationPause(true);
            h.engine().SendApplicationPause(false);
            h.Frames(2);
            seen += "[" + VisibleNotice() + "]";
            if (pause == 0) {
                // A note, not a control: a press on it is a press on the game (a stroke may start).
                const auto notice = uitest::Named("StorageNotice");
                if (notice.size() != 1) return seen + "<notice not shown once>";
                h.PointerMove(notice.front().rect.center());
                h.Frame();
                if (engine::EventSystem::current()->IsPointerOverGameObject())
                    return seen + "<notice takes presses>";
            }
        }
        return seen;
    });
    EXPECT_TRUE(run.exitedCleanly) << run.stderrText;
    EXPECT_EQ(run.notice,
              "[Progress cannot be saved: gameData.dat.tmp is a folder]"
              "[Progress cannot be saved: gameData.dat.tmp is a folder][]");
    // Said once while it lasts, and once when it ends.
    size_t said = 0;
    for (size_t at = 0; (at = run.stderrText.find("cannot save progress", at)) != std::string::npos; ++at)
        ++said;
    EXPECT_EQ(said, 1u) << run.stderrText;
    EXPECT_NE(run.stderrText.find("progress is saved again"), std::string::npos) << run.stderrText;
    game::GameState onDisk;
    const auto bytes = Contents(data / "gameData.dat");
    ASSERT_TRUE(game::SaveCodec::Decode(std::vector<uint8_t>(bytes.begin(), bytes.end()), onDisk));
    EXPECT_EQ(onDisk.playerProgressionSG.levelsStateSG.size(), 2u);
}

// The other files of the data folder: a damaged one is set aside and started afresh without a
// word to the player; one that cannot be read is left as it is, and the notice says what is lost.
TEST_F(SaveFailure, OtherFilesDamagedAreSetAsideAndUnreadableOnesAreLeftAndNamed) {
    struct Case {
        const char* file;
        bool unreadable;  // a folder in its place; else damaged text
        const char* screen;
        const char* notice;
    };
    const Case cases[] = {
        {"preferences.json", true, "Yes", "preferences.json cannot be read: consent will be asked again"},
        {"preferences.json", false, "Yes", ""},
        {"games_service.json", true, "GoToLevelSelection",
         "games_service.json cannot be read: sign-in and scores are not kept"},
        {"games_service.json", false, "GoToLevelSelection", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.unreadable ? " unreadable" : " damaged"));
        fs::remove_all(data);
        WriteReturningPlayer(/*signedInBefore=*/true);  // the games service reads its file at once
        const fs::path file = data / c.file;
        fs::remove(file);
        if (c.unreadable)
            fs::create_directory(file);
        else
            std::ofstream(file) << "{\"player\": \"torn";
        const ChildRun run = InChild([&] { return Play(c.screen, nullptr, false); });
        EXPECT_TRUE(run.exitedCleanly) << run.stderrText;
        EXPECT_EQ(run.notice, c.notice) << run.stderrText;
        if (c.unreadable) {
            EXPECT_TRUE(fs::is_directory(file)) << "left as it is";
            EXPECT_NE(run.stderrText.find(file.string() + " cannot be read"), std::string::npos)
                << run.stderrText;
        } else {
            EXPECT_EQ(Contents(data / (std::string(c.file) + ".unreadable.1")), "{\"player\": \"torn");
            EXPECT_NE(run.stderrText.find("is damaged"), std::string::npos) << run.stderrText;
        }
        EXPECT_EQ(Contents(data / "gameData.dat"), std::string(save.begin(), save.end()));
    }
}

}  // namespace
