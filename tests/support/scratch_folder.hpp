#pragma once
// Tests keep what the game writes (save, preferences, the providers' files) in a data folder of
// their own: fresh for each test, named after it, set before any engine of the test exists and
// removed after the last one is gone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/platform/data_folder.hpp"

namespace testsupport {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix) : previous_(engine::DataFolder::Path()) {
        std::string test = "unnamed";
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) test = info->name();
        std::replace(test.begin(), test.end(), '/', '_');  // parameterised tests: "Name/3"
        dir_ = std::filesystem::temp_directory_path() /
               ("heartrail_" + prefix + "_" + std::to_string(::getpid()) + "_" + test);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::DataFolder::SetPath(dir_.string());
    }
    ~ScratchFolder() {
        engine::DataFolder::SetPath(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }

private:
    std::string previous_;
    std::filesystem::path dir_;
};

// A fixture whose members (engines, harnesses) are made inside its folder and gone before it is:
// the folder is the base, built first and destroyed last.
class ScratchFolderTest : public ::testing::Test {
protected:
    explicit ScratchFolderTest(const std::string& prefix = "test") : scratch_(prefix), dir(scratch_.path()) {}

private:
    ScratchFolder scratch_;

protected:
    const std::filesystem::path dir;
};

}  // namespace testsupport
