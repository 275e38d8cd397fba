// The data folder, whole-file reads, atomic replacement and the preferences store.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/preferences.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs the storage code against real files in a fresh temporary directory per test, so the user's
// own saves are not touched. SetUp points DataFolder at that directory and TearDown undoes this;
// the setting is static, and Preferences finds its file through it as well. Path builds names
// under the root, while Write and Contents use plain streams, so a test can plant or inspect a
// file without going through the Files code it is checking. The XdgDefault test stands outside the
// fixture because it passes its inputs as arguments.
class PlatformStorage : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp needs the six trailing X characters and overwrites them in place, so the pattern
        // has to be a mutable string; afterwards it holds the real directory name.
        std::string pattern = (fs::temp_directory_path() / "heartrail-platform-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        DataFolder::SetPath(root);
    }
    void TearDown() override {
        DataFolder::SetPath("");
        fs::remove_all(root);
    }
    std::string Path(const std::string& name) const { return (fs::path(root) / name).string(); }
    // A missing file also reads as an empty string, so an empty result does not by itself prove
    // that the file exists.
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it. Parent folders are not created.
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    std::string root;
};

TEST_F(PlatformStorage, DataFolderIsCreatedOnUseAndJoinsFileNames) {
    // Neither level exists yet. The FilePath call is what creates both, so the directory check has
    // to come after it.
    DataFolder::SetPath(Path("nested/data"));
    EXPECT_EQ(DataFolder::FilePath("gameData.dat"), Path("nested/data/gameData.dat"));
    EXPECT_TRUE(fs::is_directory(Path("nested/data")));
}

TEST_F(PlatformStorage, DefaultFolderFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer getenv returned; afterwards that pointer
    // only tells whether the variable was set at all.
    const std::string previous = saved ? saved : "";
    setenv("XDG_DATA_HOME", Path("xdg").c_str(), 1);
    DataFolder::SetPath("");
    EXPECT_EQ(DataFolder::FilePath("gameData.dat"), Path("xdg/heartrail/gameData.dat"));
    EXPECT_TRUE(fs::is_directory(Path("xdg/heartrail")));
    if (saved)
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(DataFolderDefault, XdgRuleIgnoresRelativePathsAndNeverFallsBackToTheWorkingDirectory) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // A relative home counts for as little as a relative XDG path: with no XDG value, "p" yields
    // no folder, not "p/.local/share/heartrail".
    const Case cases[] = {
        {"/x/data", "/home/p", "/x/data/heartrail"},
        {nullptr, "/home/p", "/home/p/.local/share/heartrail"},
        {"", "/home/p", "/home/p/.local/share/heartrail"},
        {"data", "/home/p", "/home/p/.local/share/heartrail"},  // relative: ignored
        {nullptr, "p", ""},
        {nullptr, nullptr, ""},
        {"./data", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFolder::XdgDefault(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    // Where there is no folder, writes fail instead of landing in the working directory.
    EXPECT_FALSE(Files::ReplaceAtomically("", std::string("x")));
    // The temporary name is the target plus ".tmp", so an empty target would leave a bare ".tmp"
    // in the working directory.
    EXPECT_FALSE(fs::exists(".tmp"));
}

TEST_F(PlatformStorage, ReplaceAtomicallyWritesNewFilesAndReplacesOldOnesLeavingNoTemporary) {
    const std::string file = Path("save.dat");
    ASSERT_TRUE(Files::ReplaceAtomically(file, std::string("first")));
    EXPECT_EQ(Contents(file), "first");
    ASSERT_TRUE(Files::ReplaceAtomically(file, std::string("")));
    EXPECT_EQ(Contents(file), "");
    ASSERT_TRUE(Files::ReplaceAtomically(file, std::string(100000, 'x')));
    EXPECT_EQ(Contents(file).size(), 100000u);
    EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST_F(PlatformStorage, AFailedReplaceLeavesTheOldFileUntouched) {
    const std::string file = Path("save.dat");
    Write(file, "old");
    fs::create_directory(file + ".tmp");  // the temporary file cannot be made
    EXPECT_FALSE(Files::ReplaceAtomically(file, std::string("new")));
    EXPECT_EQ(Contents(file), "old");
    fs::remove(file + ".tmp");
    // Unlike DataFolder::FilePath, a replace does not create the missing parent folder.
    EXPECT_FALSE(Files::ReplaceAtomically(Path("missing/save.dat"), std::string("new")));
    EXPECT_FALSE(fs::exists(Path("missing")));
}

TEST_F(PlatformStorage, ReadTellsMissingFromUnreadableAndCapsTheSize) {
    std::vector<uint8_t> out;
    EXPECT_EQ(Files::Read(Path("none"), out, 100), Files::ReadStatus::NotFound);
    Write(Path("small"), "abc");
    EXPECT_EQ(Files::Read(Path("small"), out, 100), Files::ReadStatus::Ok);
    EXPECT_EQ(out, (std::vector<uint8_t>{'a', 'b', 'c'}));
    // The file has 3 bytes against a cap of 2. The buffer still holds "abc" from the previous
    // read, so finding it empty shows that a refused read clears it.
    EXPECT_EQ(Files::Read(Path("small"), out, 2), Files::ReadStatus::TooLarge);
    EXPECT_TRUE(out.empty());
    fs::create_directory(Path("folder"));
    EXPECT_EQ(Files::Read(Path("folder"), out, 100), Files::ReadStatus::Failed);
}

TEST_F(PlatformStorage, PreferencesPersistEachIntegerAtOnce) {
    EXPECT_FALSE(Preferences::HasKey("key_coppa_accepted"));
    EXPECT_EQ(Preferences::GetInt("key_coppa_accepted"), 0);
    EXPECT_EQ(Preferences::GetInt("key_coppa_accepted", -7), -7);
    ASSERT_TRUE(Preferences::SetInt("key_coppa_accepted", 1));
    ASSERT_TRUE(Preferences::SetInt("other", INT32_MIN));
    EXPECT_TRUE(fs::exists(Path(Preferences::FILE_NAME)));
    EXPECT_EQ(Preferences::GetInt("key_coppa_accepted"), 1);
    EXPECT_EQ(Preferences::GetInt("other"), INT32_MIN);
    ASSERT_TRUE(Preferences::SetInt("key_coppa_accepted", 2));
    EXPECT_EQ(Preferences::GetInt("key_coppa_accepted"), 2);
    EXPECT_TRUE(Preferences::DeleteKey("other"));
    EXPECT_FALSE(Preferences::HasKey("other"));
    EXPECT_EQ(Preferences::GetInt("key_coppa_accepted"), 2);
}

TEST_F(PlatformStorage, DamagedPreferencesAreSetAsideAndReadAsEmpty) {
    const std::string file = Path(Preferences::FILE_NAME);
    // Order matters: each of the first two texts is moved away when GetInt reads it, so the next
    // Write starts a new file. The third is valid JSON and stays for the checks after the loop.
    for (const char* text : {"{not json", "[1,2]", R"({"a": "text", "b": 1.5, "c": 99999999999, "d": 4})"}) {
        SCOPED_TRACE(text);
        Write(file, text);
        EXPECT_EQ(Preferences::GetInt("a", -1), -1);
        EXPECT_EQ(Preferences::GetInt("c", -1), -1);  // out of the integer range
    }
    // Not an object: kept aside, newest first. Only some entries unusable: kept in place.
    EXPECT_EQ(Contents(Files::SetAsidePath(file, 1)), "[1,2]");
    // This text was in slot 1 until "[1,2]" was set aside and pushed it to slot 2.
    EXPECT_EQ(Contents(Files::SetAsidePath(file, 2)), "{not json");
    EXPECT_EQ(Preferences::GetInt("d"), 4);
    // Writing "a" replaces its unusable text value and must carry "d" over from the same file.
    ASSERT_TRUE(Preferences::SetInt("a", 3));
    EXPECT_EQ(Preferences::GetInt("a"), 3);
    EXPECT_EQ(Preferences::GetInt("d"), 4);
}

// A folder in the file's place makes the read itself fail, which is handled differently from
// damaged content: reads give the default, but nothing is set aside and both SetInt and DeleteKey
// refuse, since the existing contents are unknown.
TEST_F(PlatformStorage, UnreadablePreferencesAreNeverWrittenOver) {
    fs::create_directory(Path(Preferences::FILE_NAME));
    EXPECT_EQ(Preferences::UnreadableError(), EISDIR);
    EXPECT_EQ(Preferences::GetInt("key", -1), -1);
    EXPECT_FALSE(Preferences::SetInt("key", 1));
    EXPECT_FALSE(Preferences::DeleteKey("key"));
    EXPECT_TRUE(fs::is_directory(Path(Preferences::FILE_NAME)));
    EXPECT_FALSE(fs::exists(Files::SetAsidePath(Path(Preferences::FILE_NAME), 1)));
}

TEST_F(PlatformStorage, FailedWritesSayWhichFileAndWhy) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        // The path the failure must report. Empty marks the case without a data folder and also
        // makes the loop pass an empty target.
        std::string refused;
        int error;
    };
    const std::string file = Path("save.dat");
    // The first fault stops the write at the temporary file. The second lets that be written and
    // fails only at the rename onto the folder, so the reported path is the target itself.
    const Case cases[] = {
        {"temporary file is a folder", [&] { fs::create_directory(file + ".tmp"); }, file + ".tmp", EISDIR},
        {"file is a folder", [&] { fs::create_directory(file); }, file, EISDIR},
        {"no data folder", [] {}, "", ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults leave folders behind, so both paths are cleared first; otherwise the ".tmp"
        // folder of the first case would also decide the second.
        fs::remove_all(file);
        fs::remove_all(file + ".tmp");
        c.fault();
        const std::string target = c.refused.empty() ? std::string() : file;
        Files::WriteFailure failure;
        EXPECT_FALSE(Files::ReplaceAtomically(target, std::string("new"), &failure));
        EXPECT_EQ(failure.path, c.refused);
        EXPECT_EQ(failure.error, c.error);
        if (c.refused == file) continue;  // a probe never renames, so it cannot meet that one
        Files::WriteFailure probed;
        EXPECT_FALSE(Files::ProbeReplace(target, "new", 3, &probed));
        EXPECT_EQ(probed.path, c.refused);
    }
    fs::remove_all(file);
    fs::remove_all(file + ".tmp");
    ASSERT_TRUE(Files::ReplaceAtomically(file, std::string("old")));
    // The length is passed separately, 5 for "newer", and the failure argument may be left out.
    EXPECT_TRUE(Files::ProbeReplace(file, "newer", 5));
    EXPECT_EQ(Contents(file), "old") << "a probe leaves the file alone";
    EXPECT_FALSE(fs::exists(file + ".tmp"));
}

}  // namespace
}  // namespace engine
