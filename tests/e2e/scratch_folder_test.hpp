#pragma once
// Base of the whole-game tests that keep what the game writes (save, preferences, the providers'
// files) in a folder of their own, fresh for every test and removed after it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/data_folder.hpp"

namespace e2etest {

class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("heartrail_e2e_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataFolder::SetPath(dir.string());
    }
    void TearDown() override {
        engine::DataFolder::SetPath("");
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
};

}  // namespace e2etest
