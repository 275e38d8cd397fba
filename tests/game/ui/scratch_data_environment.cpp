// Every test of this program keeps what the game writes (preferences, saves) in a scratch folder,
// never in the user's own data folder: set before any engine exists, every engine starts from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/data_folder.hpp"

namespace {

class ScratchDataEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("heartrail_ui_tests_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::DataFolder::SetPath(dir_.string());
    }
    void TearDown() override {
        engine::DataFolder::SetPath("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ScratchDataEnvironment);

}  // namespace
